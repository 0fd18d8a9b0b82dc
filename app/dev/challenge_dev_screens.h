#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Development screens of the challenges and the reward popups: each starts the game as the program
/// does and plays one moment on the real main screen, always at the same time, so that a screenshot
/// of a given frame shows it. Opened with --start-screen and one of these names.
inline constexpr const char* kChallengePanelDevScreen = "ChallengePanelDev";
inline constexpr const char* kChallengeTimerDevScreen = "ChallengeTimerDev";
inline constexpr const char* kChallengeWonDevScreen = "ChallengeWonDev";
inline constexpr const char* kChallengeLostDevScreen = "ChallengeLostDev";
inline constexpr const char* kCostumePopupDevScreen = "CostumePopupDev";
inline constexpr const char* kLevelPopupDevScreen = "LevelPopupDev";
inline constexpr const char* kCoinPopupDevScreen = "CoinPopupDev";

void RegisterChallengeDevScreens(engine::Runtime& runtime);

} // namespace app
