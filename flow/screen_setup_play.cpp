// The main screen's controller: the play buttons, the start of a game, the bins of each mode and
// what the power-ups ask of the bins and the background.
#include "flow/screen_setup.h"

#include "bins/bin_ring_layout.h"
#include "bins/trash_can.h"
#include "core/const_vars.h"
#include "core/difficulty_modes.h"
#include "core/game_manager_singleton.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "frontend/main_menu.h"
#include "platform/storage/preference_store.h"
#include "powerups/rushmore_faces.h"
#include "progression/stored_preferences.h"
#include "services/sky_controller.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "thrower/dino_controller.h"

namespace {

// Heights for PlaceTriggerLine: the first is used when ConstVars::ScaleFactor() is below
// longScreenAspect, the second for apprentice games.
constexpr float kTriggerLineLongScreenY = -0.2f;
constexpr float kTriggerLineApprenticeY = 0.4f;

// Only a stored value of exactly 1 counts; with any other number the mode is treated as locked.
bool IsStoredAsOne(const char* key) { return StoredPreferences::Store().GetInt(key) == 1; }

} // namespace

// The handles are resolved on each call, so a bin that is gone comes back as null, and the loops
// over this array test each entry.
std::array<TrashCan*, 4> ScreenSetup::LiveBins() const {
    return {trashCan1Holder.get(), trashCan2Holder.get(), trashCan3Holder.get(), trashCan4Holder.get()};
}

// The array position decides the holder, so index 0 becomes bin 1. Passing {} gives four nulls and
// clears the whole row. Bins held before are only forgotten, not destroyed.
void ScreenSetup::KeepLiveBins(const std::array<TrashCan*, 4>& bins) {
    trashCan1Holder = bins[0];
    trashCan2Holder = bins[1];
    trashCan3Holder = bins[2];
    trashCan4Holder = bins[3];
}

// Moves only the height and keeps the other two coordinates. If no object called "BoxCollider" is
// found, nothing happens.
void ScreenSetup::PlaceTriggerLine(float y) const {
    if (engine::GameObject* line = runtime().Find("BoxCollider")) {
        engine::Vector3 at = line->transform.position();
        at.y = y;
        line->transform.SetPosition(at);
    }
}

// ---- Play buttons -------------------------------------------------------------------------------------

void ScreenSetup::playButtonPressed() {
    GameManagerSingleton* gm = manager.get();
    // Until tutoVideoSkip is set the button does nothing at all, not even its sound.
    if (!gm || !gm->tutoVideoSkip) return;
    gm->isObjectiveMode = false;
    UsageEvents::Record("mainMenuPlayButtonPressed");
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    if (DinoController* thrower = dino.get()) thrower->GameStarAnimation(true);
    if (engine::Canvas* canvas = CanvasOf(gameOver)) canvas->enabled = false;
    gm->AvailablePowerUps();
    startGame(true);
}

void ScreenSetup::PlayButtonPressedObjecives() {
    GameManagerSingleton* gm = manager.get();
    if (!gm || !gm->tutoVideoSkip) return;
    gm->isObjectiveMode = true;
    // Two flags are needed: the manager's own, and this one, which TriggerGameOver reads to choose
    // the ending and OnApplicationPause to choose the pause screen.
    isObjectivesMode = true;
    UsageEvents::Record("mainMenuPlayButtonPressed");
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    if (DinoController* thrower = dino.get()) thrower->GameStarAnimation(false);
    if (engine::Canvas* canvas = CanvasOf(gameOver)) canvas->enabled = false;
    // startGame(false) leaves the menu canvas enabled, so the main panel has to be hidden
    // separately.
    if (MainMenu* menu = mainMenu ? mainMenu->GetComponent<MainMenu>() : nullptr) menu->HideMainPanel(true);
    gm->AvailablePowerUps();
    startGame(false);
}

// ---- Starting a game ------------------------------------------------------------------------------------

void ScreenSetup::startGame(bool hideAllMenu) {
    ForbidWardrobe();
    // The menu and the HUD canvases are exact opposites: true turns the menu off and the HUD on,
    // false the reverse.
    if (engine::Canvas* canvas = CanvasOf(mainMenu)) canvas->enabled = !hideAllMenu;
    if (engine::Canvas* canvas = CanvasOf(HUD)) canvas->enabled = hideAllMenu;
    SetActive(handTap, false);
    SetActive(swipeHand, false);

    if (engine::GameObject* sky = runtime().Find("skyBackground")) {
        if (auto* scroller = sky->GetComponent<SkyController>()) scroller->scrollBackground = true;
    }
    if (isRushmoreActive) {
        if (engine::GameObject* faces = runtime().Find("RushmoreFaces")) {
            if (auto* controller = faces->GetComponent<RushmoreFaces>()) controller->isChangeEnabled = true;
        }
    }

    GameManagerSingleton* gm = manager.get();
    // Only a start with the menu hidden goes on to build bins. The objectives button passes false,
    // so for it the sky and faces are set moving but isGamePlay is not set here and no mode is
    // started.
    if (hideAllMenu && gm) {
        // pauseGamePlay ignores requests until this is true.
        isGamePlay = true;
        if (SoundManager::instance) SoundManager::instance->ChangeMusicWithFade(SoundManager::gameplayMusic);
        SetActive(switchCans, true);
        gm->isGameplay = true;

        switch (gm->level) {
        case DifficultyModes::kBasic:
            UsageEvents::Record("gameplayBasic");
            StartGameThreeColumns();
            break;
        case DifficultyModes::kMaster:
            // The lock is checked at the start of play, not trusted from the chosen level. With
            // master chosen but neither master nor pro unlocked, startLevel2Game falls through to
            // the three-column basic game.
            if (IsStoredAsOne(ConstVars::kLevel3Unlocked)) {
                UsageEvents::Record("gameplayMaster");
                StartGameFourColumnsSpecial();
                break;
            }
            // A locked master plays as the best open mode below it.
            startLevel2Game();
            break;
        case DifficultyModes::kPro:
            startLevel2Game();
            break;
        case DifficultyModes::kApprentice:
            StartGameApprentice();
            break;
        default:
            break;
        }
    }
    // Outside the block above, so an objectives start passes the level to the thrower too.
    if (DinoController* thrower = dino.get(); thrower && gm) thrower->level = gm->level;
}

// The usage event names the mode really played, so a locked pro is recorded as basic.
void ScreenSetup::startLevel2Game() {
    if (IsStoredAsOne(ConstVars::kLevel2Unlocked)) {
        UsageEvents::Record("gameplayPro");
        StartGameFourColumns();
    } else {
        UsageEvents::Record("gameplayBasic");
        StartGameThreeColumns();
    }
}

// ---- The bins of each mode -----------------------------------------------------------------------------------

void ScreenSetup::StartGameThreeColumns() {
    if (GameManagerSingleton* gm = manager.get()) gm->SetDifficultyConfig(DifficultyModes::kBasic);
    KeepLiveBins(BuildThreeColourRing(runtime()).bins);
    // On other screens the line stays at its present height, which is what lets the apprentice
    // height set just before survive.
    if (ConstVars::ScaleFactor() < ConstVars::longScreenAspect) PlaceTriggerLine(kTriggerLineLongScreenY);
}

void ScreenSetup::StartGameFourColumns() {
    if (GameManagerSingleton* gm = manager.get()) gm->SetDifficultyConfig(DifficultyModes::kPro);
    KeepLiveBins(BuildFourColourRing(runtime()).bins);
}

// Uses the same four-colour ring as pro; only the difficulty configuration differs.
void ScreenSetup::StartGameFourColumnsSpecial() {
    if (GameManagerSingleton* gm = manager.get()) gm->SetDifficultyConfig(DifficultyModes::kMaster);
    KeepLiveBins(BuildFourColourRing(runtime()).bins);
}

// Reuses the three-column start, so the order matters. The line is placed at 0.4 first, and
// StartGameThreeColumns may then move it to -0.2 when the scale factor is below the long-screen
// limit.
void ScreenSetup::StartGameApprentice() {
    UsageEvents::Record("gameplayEasy");
    PlaceTriggerLine(kTriggerLineApprenticeY);
    StartGameThreeColumns();
    // Has to follow StartGameThreeColumns, which sets the basic configuration; set earlier, the
    // apprentice one would be replaced.
    if (GameManagerSingleton* gm = manager.get()) gm->SetDifficultyConfig(DifficultyModes::kApprentice);
}

// The old bins go first, because building a row only overwrites the holders and would leave the
// former bins standing in the scene. Unlike startGame, this does not look at the unlock keys: the
// caller's difficulty is used as given, and an unknown one leaves the row empty.
void ScreenSetup::ResetDifficulty(int difficulty) {
    RemoveCurrentDumpsters();
    switch (difficulty) {
    case DifficultyModes::kBasic: StartGameThreeColumns(); break;
    case DifficultyModes::kPro: StartGameFourColumns(); break;
    case DifficultyModes::kMaster: StartGameFourColumnsSpecial(); break;
    case DifficultyModes::kApprentice: StartGameApprentice(); break;
    default: break;
    }
}

void ScreenSetup::RemoveCurrentDumpsters() {
    // Bin 1 stands for the whole row: with no first bin there is taken to be nothing to remove.
    if (!trashCan1Holder) return;
    for (TrashCan* bin : LiveBins()) {
        if (!bin) continue;
        bin->RemoveTrashCan(true);
        bin->gameObject().Destroy();
    }
    // Clears the holders at once, so later loops skip these bins and a second call returns at the
    // check above.
    KeepLiveBins({});
}

// Unlike RemoveCurrentDumpsters this keeps the bins and their holders, so a call with false can
// bring the same row back. The switch sign follows the bins.
void ScreenSetup::HideDumpsters(bool hide) {
    if (!trashCan1Holder) return;
    for (TrashCan* bin : LiveBins()) {
        if (bin) bin->RemoveTrashCan(hide);
    }
    SetActive(switchCans, !hide);
}

void ScreenSetup::switchCansButtonPressed(int switchDirection) {
    GameManagerSingleton* gm = manager.get();
    // Read once, so the check before the move and the stage change after it agree for this swipe.
    const bool tutorial = gm && gm->isTuto;
    // In the tutorial a swipe the lesson is not waiting for moves no bin and leaves the stage as
    // it is.
    if (tutorial && !AcceptTutorialBinSwitch(switchDirection)) return;
    for (TrashCan* bin : LiveBins()) {
        if (bin) bin->moveTrashCan(switchDirection);
    }
    if (tutorial) setTrashCansShadowForTutorial(4);
}

// ---- Power-ups at the bins --------------------------------------------------------------------------------------

void ScreenSetup::ActivateShields() {
    if (GameManagerSingleton* gm = manager.get()) gm->shieldPower = true;
    for (TrashCan* bin : LiveBins()) {
        if (bin) bin->ActivateShield();
    }
}

void ScreenSetup::ActivateMultiplier(bool activate) {
    // Switching on again during a run refills the timer and does not add to it: with 5 seconds
    // left and a duration of 12, it goes back to 12, not 17.
    multiplierTimer = activate ? multiplierDuration : 0.0f;
    isMultiplierActive = activate;
    SetActive(shadowOverlay, activate);
    for (TrashCan* bin : LiveBins()) {
        if (bin) bin->ActivateMultiplier(activate);
    }
}

void ScreenSetup::showRecycleChainSky() {
    isRecycleBackground = true;
    // ShowNormalBackground leaves the old sky in its holder while it fades, so a new chain
    // destroys it here; otherwise two skies could lie on top of each other.
    if (engine::GameObject* previous = recycleChainSkyHolder.get()) previous->Destroy();
    recycleChainSkyHolder = recycleChainSky.empty() ? nullptr : runtime().Instantiate(recycleChainSky);
}

// Starts the return to the normal look through animations and does not destroy the chain sky
// itself. The holder keeps it reachable, so the next showRecycleChainSky can remove it if it still
// exists.
void ScreenSetup::ShowNormalBackground() {
    isRecycleBackground = false;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(kBackgroundFadeState);
    if (RushmoreFaces* faces = rushmore.get()) faces->SetRushmoreFaceColor(kFacesWhite);
    if (engine::GameObject* sky = recycleChainSkyHolder.get()) {
        if (auto* animator = sky->GetComponent<engine::Animator>()) animator->Play(kSkyAlphaState);
    }
}
