#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Development screens of the outside services as this build has them, played on the real main
/// screen for screenshots (--start-screen NAME): the sign-in screen with a name typed on the
/// keyboard, the leaderboards with a few scores, and a house video running (its skip button shows
/// after 5 s, from about frame 380).
inline constexpr const char* kSignInDevScreen = "SignInDev";
inline constexpr const char* kLeaderboardDevScreen = "LeaderboardDev";
inline constexpr const char* kHouseVideoDevScreen = "HouseVideoDev";

void RegisterServicesDevScreens(engine::Runtime& runtime);

} // namespace app
