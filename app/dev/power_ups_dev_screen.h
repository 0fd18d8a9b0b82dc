#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Development screens of the power-ups: each starts the game as the program does, presses play
/// with every power-up owned, and after a few throws sets one effect off on the real main screen,
/// always at the same moment, so that a screenshot of a given frame shows it. Opened with
/// --start-screen and one of these names.
inline constexpr const char* kPickupDevScreen = "PowerUpPickupDev";
inline constexpr const char* kBombDevScreen = "PowerUpBombDev";
inline constexpr const char* kChainDevScreen = "PowerUpChainDev";
inline constexpr const char* kShieldDevScreen = "PowerUpShieldDev";
inline constexpr const char* kMultiplierDevScreen = "PowerUpMultiplierDev";
inline constexpr const char* kSlowmoDevScreen = "PowerUpSlowmoDev";
/// A game lost at 0 points under the garbage rain of its game-over screen.
inline constexpr const char* kRainDevScreen = "GarbageRainDev";

void RegisterPowerUpsDevScreens(engine::Runtime& runtime);

} // namespace app
