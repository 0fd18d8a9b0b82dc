/*
 * Boots the game through a GameFixture and drives it as a player would, by tapping elements found
 * by name, swiping pieces and stepping frames until a condition holds. The constructor attaches
 * the recording games service and runs up to the main screen; the other methods act on that
 * running game. They look objects up afresh on each call, because a reload of the screen replaces
 * them. Waits are bounded by a frame count and report a timeout as false.
 */
#include "tests/flow/main_screen_game.h"

#include "platform/storage/preference_store.h"

#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "flow/game_over_menu.h"
#include "flow/main_screen.h"
#include "flow/screen_setup.h"
#include "frontend/main_menu.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "services/usage_events.h"

#include <stdexcept>

namespace flowtest {

namespace {

constexpr int kBootFrames = 30;
constexpr int kLandingFrames = 400;
constexpr int kLosingFrames = 400;

} // namespace

MainScreenGame::MainScreenGame(Options options) {
    UsageEvents::Clear();
    // Set before the fixture is built, so the service is already in place during the boot.
    GamesService::SetCurrent(&games_);
    testsupport::GameFixture::Setup setup;
    setup.width = options.width;
    setup.height = options.height;
    setup.seed = options.seed;
    // The rating request of a player who has unlocked pro would cover the menu of most tests; its
    // own tests store it as not yet shown.
    setup.beforeBoot = [first = options.beforeBoot](platform::PreferenceStore& prefs) {
        prefs.SetInt("RatePopupDismiss", 1);
        // Runs after the default above, so a test's own value for the same key wins.
        if (first) first(prefs);
    };
    setup.language = options.language;
    setup.introduction = options.introduction;
    setup.firstRun = options.firstRun;
    setup.dataDir = options.dataDir;
    game_ = std::make_unique<testsupport::GameFixture>(setup);
    const bool opened = game_->RunUntil(
        [this] { return rt().currentScreen() == kMainScreen && rt().Find("Background") && rt().time().frameCount > 2; },
        kBootFrames);
    // A constructor has no result to return, so a failed boot throws here instead of surfacing
    // later as a null lookup.
    if (!opened) throw std::runtime_error("the main screen did not open");
}

MainScreenGame::~MainScreenGame() {
    // The game goes first, while its games service is still attached; the pointer is then cleared
    // before games_ itself is destroyed.
    game_.reset();
    GamesService::SetCurrent(nullptr);
}

ScreenSetup& MainScreenGame::screen() { return *rt().Find("Background")->GetComponent<ScreenSetup>(); }

GameOverMenu& MainScreenGame::gameOver() { return *rt().FindIncludingInactive("GameOver")->GetComponent<GameOverMenu>(); }

MainMenu& MainScreenGame::menu() { return *rt().FindWithTag("MainMenu")->GetComponent<MainMenu>(); }

GameManagerSingleton& MainScreenGame::manager() { return *GameManagerSingleton::instance; }

engine::Vector2 MainScreenGame::CentreOf(const std::string& name) {
    engine::GameObject* object = rt().Find(name);
    if (!object) throw std::runtime_error("no element named " + name);
    const engine::Rect r = object->GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

bool MainScreenGame::TapElement(const std::string& name) {
    // Checked first because CentreOf throws for a missing name, while callers here expect false.
    if (!rt().Find(name)) return false;
    game_->Tap(CentreOf(name));
    return true;
}

// Takes the first match in list order and compares no heights, so the result is the lowest piece
// only while swipeGarbageItems keeps lower pieces first.
GarbageItem* MainScreenGame::LowestLandedPiece() {
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    if (!gm) return nullptr;
    for (const auto& handle : gm->swipeGarbageItems) {
        GarbageItem* piece = handle.get();
        // A handle can be null, and a piece already marked for destruction must not be steered.
        if (piece && piece->isArcFinished && !piece->gameObject().destroyRequested()) return piece;
    }
    return nullptr;
}

bool MainScreenGame::WaitForLandedPiece() {
    return RunUntil([this] { return LowestLandedPiece() != nullptr; }, kLandingFrames);
}

bool MainScreenGame::PressPlayAndWaitForPiece() {
    if (!TapElement("PlayButton")) return false;
    return WaitForLandedPiece();
}

bool MainScreenGame::LoseWithWrongPiece() {
    if (!WaitForLandedPiece()) return false;
    GarbageItem* piece = LowestLandedPiece();
    // Green in front on the left, red on the right: a green piece goes right, any other left.
    const bool green = piece->gameObject().tag == GarbageTags::kGreen;
    // On a 1080 x 1920 screen this is (540, 1056), and the swipe ends at x 800 or 280.
    const engine::Vector2 from{static_cast<float>(game_->width()) * 0.5f, static_cast<float>(game_->height()) * 0.55f};
    game_->Swipe(from, from + engine::Vector2{green ? 260.0f : -260.0f, 0.0f}, 6);
    game_->Step(10);
    // The swipe only moves the piece sideways; this tap sends it down.
    game_->Tap(from);
    return RunUntil([this] { return manager().gameOver; }, kLosingFrames);
}

bool MainScreenGame::EndGameWithScore(int score) {
    // Written before the loss, so the end of the game works with this score.
    manager().score = score;
    return LoseWithWrongPiece();
}

bool MainScreenGame::IsGameOverScreenShown() {
    engine::GameObject* screenObject = rt().FindIncludingInactive("GameOver");
    // The object can exist while its screen is hidden, so the canvas decides.
    return screenObject && screenObject->GetComponent<engine::Canvas>()->enabled;
}

bool MainScreenGame::WaitForGameOverPanel() {
    const bool shown = RunUntil(
        [this] {
            engine::GameObject* panel = gameOver().optionsPanel.get();
            return IsGameOverScreenShown() && panel && panel->activeSelf();
        },
        600);
    // The panel's entrance, after which the retry opens.
    game_->Step(60);
    return shown && gameOver().hasFinishedDisplay;
}

} // namespace flowtest
