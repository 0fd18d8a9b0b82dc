#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// The menu of a player who has just opened pro and has not been asked to rate the game yet: the
/// rating request shows over it after the start. Opened with --start-screen RatePopupDev.
inline constexpr const char* kRatePopupDevScreen = "RatePopupDev";
inline constexpr int kRatePopupDevScreenNumber = 70;

void RegisterRatePopupDevScreen(engine::Runtime& runtime);

} // namespace app
