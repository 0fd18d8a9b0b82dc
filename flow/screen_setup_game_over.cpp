// The main screen's controller at the end of a game: scores, leaderboard and the game-over screen.
#include "flow/screen_setup.h"

#include "core/const_vars.h"
#include "core/difficulty_modes.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/game_over_menu.h"
#include "frontend/main_menu.h"
#include "hud/hud_controller.h"
#include "platform/storage/preference_store.h"
#include "progression/achievement_singleton_manager.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "thrower/dino_controller.h"

namespace {

// Looked up afresh on each call instead of being cached. The result is null when the handle points
// at nothing or its object has no GameOverMenu, so callers test it before use.
GameOverMenu* GameOverScreen(const engine::ObjectHandle& gameOver) {
    engine::GameObject* object = gameOver.get();
    return object ? object->GetComponent<GameOverMenu>() : nullptr;
}

// Without a localization manager the key itself is returned, so the label still reads, for
// example, "best: 40".
std::string Localized(const char* key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string(key);
}

} // namespace

void ScreenSetup::TriggerGameOver(bool objectivesCompleted) {
    GameManagerSingleton* gm = manager.get();
    // Several pieces can go wrong in the same moment (a combo into the wrong bin): a game ends once,
    // or its score would be added to the total once per piece.
    if (!gm || gm->gameOver) return;
    // Done before the split below, so both kinds of ending switch off the overlay and the bins'
    // multiplier while the bins are still in place.
    ActivateMultiplier(false);
    if (gm->isTuto) HideTutorialMarks();

    GameOverMenu* screen = GameOverScreen(gameOver);
    // An objectives game ends here and returns early: it reaches neither saveScore nor
    // runGameOverAfterReward, so this path leaves the best score, the running total and the
    // leaderboard call alone.
    if (isObjectivesMode) {
        StopGameplay();
        if (screen) {
            screen->RunObjectivesGameOver(objectivesCompleted);
            screen->gameOverCanvasScaler();
        }
        HideDumpsters(true);
        return;
    }

    const int level = gm->level;
    const int score = gm->score;
    // Must come before runGameOverAfterReward: it leaves the previous best in totalScore, which
    // CheckMaxScore later compares with this game's score.
    saveScore(level, score);
    // Decided now, from the game that ended: by the time the panel announces it the player may
    // have changed the mode with the arrows or already started the next game.
    if (screen) {
        // Zero means nothing was unlocked, and then the screen's field keeps the value it had.
        if (const int unlocked = gm->getLevelUnlocked()) screen->levelUnlockedByGame = unlocked;
    }
    // This raises the manager's gameOver flag, which makes the check at the top turn away further
    // calls for the same game.
    StopGameplay();
    if (AchievementSingletonManager* checker = AchievementSingletonManager::instance) checker->checkScoreBasedAchievements();
    // An apprentice score is still kept as that mode's own best by saveScore, but it is not passed
    // on to the leaderboard.
    if (level != DifficultyModes::kApprentice) {
        if (MainMenu* menu = mainMenu ? mainMenu->GetComponent<MainMenu>() : nullptr) menu->SaveLeaderboardScore(level, score);
    }
    runGameOverAfterReward();
}

// Shared by both endings. Setting gameOver also blocks pausing, because pauseGamePlay refuses
// while the flag is up; isGamePlay itself is not changed here.
void ScreenSetup::StopGameplay() {
    GameManagerSingleton* gm = manager.get();
    if (gm) {
        gm->gameOver = true;
        gm->RemoveGarbageFromList();
        gm->swipeGarbageItems.clear();
    }
    if (HudController* hud = Hud()) {
        if (engine::GameObject* pause = hud->pause.get()) pause->SetActive(false);
    }
    if (DinoController* thrower = dino.get()) thrower->canThrowGarbage = false;
}

// Each level has its own numbered key. With 40 stored and a score of 55, totalScore becomes 40 and
// the store 55; with a score of 40 nothing is written, as only a strictly higher score replaces
// the best.
void ScreenSetup::saveScore(int level, int score) {
    auto& prefs = StoredPreferences::Store();
    const std::string key = ConstVars::NumberedKey(ConstVars::kmaxScoreKey, level);
    totalScore = prefs.GetInt(key);
    if (totalScore < score) prefs.SetInt(key, score);
}

// The screen is optional: the thrower's animation, the music and the running total are handled
// even when there is no GameOverMenu.
void ScreenSetup::runGameOverAfterReward() {
    GameManagerSingleton* gm = manager.get();
    GameOverMenu* screen = GameOverScreen(gameOver);
    if (screen) {
        screen->disableCanvas(false);
        screen->gameOverCanvasScaler();
        // The comparison is strict: 10 points go straight to the final screen, 11 can get the
        // countdown. FirstRetry is asked only once the score is high enough. The countdown branch
        // skips the final text, vibration and garbage rain.
        if (gm && gm->score > minimumRetryScore && screen->FirstRetry()) {
            screen->runCountdown();
        } else {
            screen->setLevelButtonImage();
            screen->AnimateGameOverText();
            screen->gameOverVibration();
            screen->createGarbageRain();
        }
    }

    if (DinoController* thrower = dino.get()) thrower->PlayGameOverDino();
    if (SoundManager::instance) SoundManager::instance->PlayGameOverMusic();
    saveTotalScore();

    // CheckMaxScore stands first in the condition because it also updates the best-score label and
    // starts the score shine, which must happen even when there is no screen.
    if (CheckMaxScore() && screen) {
        screen->ShowNewTag();
        screen->startConfeti();
    }
}

// Adds the game's points to the total kept by PlayerState. The totalScore member is something
// else: the mode's earlier best, which is not touched here.
void ScreenSetup::saveTotalScore() {
    GameManagerSingleton* gm = manager.get();
    if (!gm) return;
    PlayerState::AddToTotalScore(gm->score);
    UsageEvents::Record("gameplayFinalScore " + std::to_string(gm->score) + " on " + getLevel(gm->level));
    if (AchievementSingletonManager* checker = AchievementSingletonManager::instance) checker->checkMaxScoreBasedAchievementes();
}

// Returns true for a new record and sets the best-score label to match. It relies on saveScore
// having filled totalScore for this game; reading the store now would give the already updated
// best, and no record would ever show.
bool ScreenSetup::CheckMaxScore() {
    GameManagerSingleton* gm = manager.get();
    engine::GameObject* best = runtime().FindIncludingInactive("BestScore");
    auto* image = best ? best->GetComponent<engine::UIImage>() : nullptr;
    auto* text = best ? best->GetComponentInChildren<engine::UIText>(true) : nullptr;
    // Switches the image and text components, not the object, and copes with either one missing.
    auto show = [&](bool on) {
        if (image) image->enabled = on;
        if (text) text->enabled = on;
    };
    // Shown first, because an earlier record may have left the label hidden.
    show(true);
    if (HudController* hud = Hud()) hud->AnimateScoreShine();
    // An earlier best of 40 against 55 hides the label and reports a record; 40 against 40 is no
    // record and shows the best as 40.
    if (gm && totalScore < gm->score) {
        show(false);
        return true;
    }
    if (text) text->text = Localized("best") + ": " + std::to_string(totalScore);
    return false;
}

// Names for the usage record only, not localized. An unknown level gives an empty string.
std::string ScreenSetup::getLevel(int level) {
    switch (level) {
    case DifficultyModes::kBasic: return "Basic";
    case DifficultyModes::kPro: return "Pro";
    case DifficultyModes::kMaster: return "Master";
    case DifficultyModes::kApprentice: return "Easy";
    default: return {};
    }
}
