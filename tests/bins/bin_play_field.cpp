/*
 * Builds a small playable bin field for tests and drives it with taps. The constructor registers a
 * screen whose builder makes the camera, managers, recording field, swipe strip, HUD and bin ring
 * in that order, then loads it and runs one frame. The builder also sets field_, so the accessors
 * rest on that load having succeeded. Pieces go into the game manager's lists with their arc
 * already finished, and SendDown taps and then watches one of those lists run empty.
 */
#include "tests/bins/bin_play_field.h"

#include "bins/trash_can.h"
#include "bins/trash_can_prefab.h"
#include "bins/trash_can_swiper.h"
#include "core/const_vars.h"
#include "core/game_manager_prefab.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "hud/hud_controller.h"
#include "hud/hud_prefab.h"
#include "platform/storage/preference_store.h"
#include "progression/coin_wallet.h"
#include "services/localization_manager.h"
#include "services/localization_manager_prefab.h"

#include <stdexcept>

namespace bintest {

// All bins get the switch within one call and in ring order. The order matters where a bin copies
// another: bin 2 has already taken its new slot when bin 4 is switched.
void RecordingPlayField::switchCansButtonPressed(int switchDirection) {
    for (TrashCan* bin : ring.bins) {
        if (bin) bin->moveTrashCan(switchDirection);
    }
}

namespace {

constexpr const char* kScreen = "BinTestField";

testsupport::GameFixture::Setup SetupFor(const BinPlayField::Options& options) {
    testsupport::GameFixture::Setup setup;
    setup.width = options.width;
    setup.height = options.height;
    setup.seed = options.seed;
    const bool tutorial = options.tutorial;
    // The stored value is the reverse of the option: 0 starts the tutorial and 1 marks it as done.
    // It is written before boot so that start-up code already reads the wanted value.
    setup.beforeBoot = [tutorial](platform::PreferenceStore& prefs) {
        prefs.SetInt(ConstVars::tutoKey, tutorial ? 0 : 1);
    };
    return setup;
}

// A piece as the thrower leaves it after its arc: the game's own piece component on a small
// round trigger body.
engine::GameObject* MakePieceObject(engine::Runtime& rt, int colour) {
    auto& piece = rt.CreateObject("TestPiece");
    piece.tag = GarbageTags::ForIndex(colour);
    piece.AddComponent<engine::SpriteRenderer>()->SetSprite("Garbage/green_0", 125.0f);
    auto* body = piece.AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType::Kinematic;
    auto* circle = piece.AddComponent<engine::CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = 0.35f;
    piece.AddComponent<GarbageItem>();
    return &piece;
}

} // namespace

BinPlayField::BinPlayField(Options options) : game_(std::make_unique<testsupport::GameFixture>(SetupFor(options))) {
    engine::Runtime& runtime = rt();
    // The first bin template stands for the whole set, so the set is registered only when the boot
    // has not done it.
    if (!runtime.HasTemplate(kTrashCanPrefabs[0])) RegisterTrashCanPrefabs(runtime);
    if (!runtime.HasTemplate(kHudPrefab)) RegisterHudPrefabs(runtime);

    const Options chosen = options;
    // The options are captured by value because the builder is stored with the runtime and may not
    // rely on the constructor's parameter. It also captures this, to fill in field_.
    runtime.RegisterScreen(kScreen, 91, [this, chosen](engine::Runtime& r) {
        auto& cameraObject = r.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.AddComponent<engine::Camera>()->orthographicSize = 5.0f;

        // The instance is tested again after Instantiate, so the table is loaded only once the
        // manager has really set itself up.
        if (!LocalizationManager::instance && r.Instantiate(kLocalizationManagerPrefab) && LocalizationManager::instance) {
            LocalizationManager::instance->LoadLocalizedText(LocalizationManager::TableFileName("English"));
        }
        if (!GameManagerSingleton::instance) {
            // The game's own manager, with its garbage templates, where the game has one.
            if (!r.HasTemplate(kGameManagerPrefab) || !r.Instantiate(kGameManagerPrefab)) {
                r.CreateObject("GameManager").AddComponent<GameManagerSingleton>();
            }
        }
        auto& background = r.CreateObject("Background");
        background.tag = "MainScreen";
        field_ = background.AddComponent<RecordingPlayField>();
        // The swipe strip is made with the screen, before the bins, as on the main screen.
        r.CreateObject("TrashCanSwiper").AddComponent<TrashCanSwiper>();
        r.Instantiate(kHudPrefab);
        // Wakes what has been made so far before the manager is set up and the bins are built.
        r.WakePending();

        GameManagerSingleton& gm = *GameManagerSingleton::instance;
        gm.SetDifficultyConfig(chosen.level);
        gm.isTuto = chosen.tutorial;
        // Level and speed are assigned after this call, so whatever it resets, the field ends up
        // with the chosen level and the slow speed.
        gm.InitGameProperties();
        gm.level = chosen.level;
        // Slow enough that waiting pieces stay put, but moving, as a tap only sends moving pieces down.
        gm.gameSpeed = -0.01f;
        field_->ring = chosen.layout == Layout::ThreeColours ? BuildThreeColourRing(r) : BuildFourColourRing(r);
    });
    if (!runtime.LoadScreenNow(kScreen)) throw std::runtime_error("no test play field");
    game_->Step();
    // The first frame may itself ask for another screen; this stops a test from running on the
    // wrong one.
    if (runtime.currentScreen() != kScreen) throw std::runtime_error("the test play field was replaced");
}

BinPlayField::~BinPlayField() = default;

GameManagerSingleton& BinPlayField::manager() { return *GameManagerSingleton::instance; }

HudController& BinPlayField::hud() { return *rt().Find("HUD")->GetComponent<HudController>(); }

// The check comes before the step, so a ring at rest costs no frame. After 60 steps it returns
// even if a bin still glides. Every bin in the ring must exist here.
void BinPlayField::Settle() {
    for (int i = 0; i < 60; ++i) {
        bool gliding = false;
        for (TrashCan* bin : field_->ring.bins) gliding = gliding || bin->moveDumpster;
        if (!gliding) return;
        game_->Step();
    }
}

// A colour that is negative, past the end of the list or without a registered template gets the
// hand-made piece instead.
GarbageItem& BinPlayField::Piece(int colour, float column, float y) {
    GameManagerSingleton& gm = manager();
    engine::GameObject* object = nullptr;
    if (colour >= 0 && static_cast<std::size_t>(colour) < gm.garbageTemplates.size() &&
        rt().HasTemplate(gm.garbageTemplates[static_cast<std::size_t>(colour)])) {
        object = rt().Instantiate(gm.garbageTemplates[static_cast<std::size_t>(colour)], {column, y, 0.0f});
    } else {
        object = MakePieceObject(rt(), colour);
        object->transform.SetPosition({column, y, 0.0f});
        // The hand-made piece is woken before its fields are set below, so its start-up code
        // cannot overwrite them.
        rt().WakePending();
    }
    auto* piece = object->GetComponent<GarbageItem>();
    piece->isArcFinished = true;
    piece->column = column;
    piece->speed = gm.gameSpeed;
    // SendDown waits on garbageItemsHolder, so a piece left out of it would not be waited for.
    gm.garbageItemsHolder.push_back(piece);
    gm.swipeGarbageItems.push_back(piece);
    return *piece;
}

std::vector<GarbageItem*> BinPlayField::Stack(int colour, float column, int count) {
    std::vector<GarbageItem*> pieces;
    // Heights start at -1.5 and rise by one unit, so three pieces stand at -1.5, -0.5 and 0.5.
    for (int i = 0; i < count; ++i) pieces.push_back(&Piece(colour, column, -1.5f + 1.0f * static_cast<float>(i)));
    return pieces;
}

void BinPlayField::TapField() {
    game_->Tap({static_cast<float>(game_->width()) * 0.5f, static_cast<float>(game_->height()) * 0.5f});
}

void BinPlayField::SendDown() {
    TapField();
    // The limit of 120 only ends the wait; it reports no failure, so tests must check the outcome
    // themselves. One more frame follows the last catch.
    game_->RunUntil([this] { return manager().garbageItemsHolder.empty(); }, 120);
    game_->Step();
}

int BinPlayField::Popups(const std::string& templateName, const std::string& prefix) {
    int count = 0;
    for (const auto& object : rt().objects()) {
        if (object->name != templateName || object->destroyRequested()) continue;
        const auto* text = object->GetComponentInChildren<engine::UIText>(true);
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test: "+3" matches "+3" but not "X2". Popups already marked for destruction
        // were skipped above.
        if (text && text->text.rfind(prefix, 0) == 0) ++count;
    }
    return count;
}

int BinPlayField::Coins() { return CoinWallet::OwnedCoins(); }

} // namespace bintest
