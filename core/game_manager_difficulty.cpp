// The game manager's side of the difficulty modes: start values, the speed ramp and the unlocks.
#include "core/const_vars.h"
#include "core/difficulty_modes.h"
#include "core/game_manager_singleton.h"
#include "engine/core/game_time.h"
#include "platform/storage/preference_store.h"
#include "progression/stored_preferences.h"

namespace {

// Limits of the ramps (basic's, pro's and master's are the game manager's). The tests come before
// each step, so a value may pass its limit by one step.
constexpr float kFallGrowth = 0.000005f;
constexpr float kThrowShrinkGrowth = 0.000006f;
constexpr float kApprenticeFastestFall = -1.2f;
constexpr float kApprenticeShortestThrow = 0.7f;
constexpr float kApprenticeFallGrowth = 0.00000000001f;
constexpr float kApprenticeThrowShrinkGrowth = 0.0005f;

} // namespace

void GameManagerSingleton::SetDifficultyConfig(int difficulty) {
    level = difficulty;
    if (const DifficultyMode* mode = DifficultyModes::Find(difficulty)) {
        gameSpeed = mode->startSpeed;
        arcSpeed = mode->startArcSpeed;
    }
    // A recycle chain runs on into the next game; a blue chain from a four-colour game must not
    // throw blue into a game that has no blue bin.
    const int colours = static_cast<int>(garbageItems.size()) - (IsThreeColourMode() ? 1 : 0);
    if (isRecycleChainActive && colours > 0 && randomGarbageType >= colours) ChangeActiveGarbage();
}

void GameManagerSingleton::UpdateGameSpeed() {
    const float dt = time().deltaTime;
    if (gameSpeed > kFastestFall) {
        gameSpeedIncrement += dt * kFallGrowth;
        gameSpeed -= dt * gameSpeedIncrement;
    }
    if (arcSpeed >= kShortestThrow) {
        arcSpeedDecrement += dt * kThrowShrinkGrowth;
        arcSpeed -= dt * arcSpeedDecrement;
    }
}

void GameManagerSingleton::UpdateGameSpeedApprentice() {
    const float dt = time().deltaTime;
    if (gameSpeed > kApprenticeFastestFall) {
        gameSpeedIncrement += dt * kApprenticeFallGrowth;
        gameSpeed -= dt * gameSpeedIncrement;
    }
    if (arcSpeed >= kApprenticeShortestThrow) {
        arcSpeedDecrement += dt * kApprenticeThrowShrinkGrowth;
        arcSpeed -= dt * arcSpeedDecrement;
    }
}

int GameManagerSingleton::getLevelUnlocked() {
    platform::PreferenceStore& prefs = StoredPreferences::Store();
    switch (level) {
    case DifficultyModes::kApprentice:
        // Only a suggestion to move on to basic, made after every good enough game.
        return score >= ConstVars::kLevel1Lock ? 1 : 0;
    case DifficultyModes::kBasic:
        if (score >= ConstVars::kLevel2Lock && prefs.GetInt(ConstVars::kLevel2Unlocked) != 1) {
            prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
            return DifficultyModes::kPro;
        }
        return 0;
    case DifficultyModes::kPro:
        if (score >= ConstVars::kLevel3Lock && prefs.GetInt(ConstVars::kLevel3Unlocked) != 1) {
            prefs.SetInt(ConstVars::kLevel3Unlocked, 1);
            return DifficultyModes::kMaster;
        }
        return 0;
    default: return 0;
    }
}

int GameManagerSingleton::setLevelButtonText(engine::UIText* /*text*/) {
    level = DifficultyModes::Next(level);
    StoredPreferences::Store().SetInt(ConstVars::kLevelPlayed, level);
    return level;
}

void GameManagerSingleton::setGameSpeedForTuto() {
    gameSpeed = level == DifficultyModes::kBasic ? ConstVars::kLevel1Speed : ConstVars::kLevel4Speed;
}
