#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Development screens of the daily reward and the timed gift: each starts the game as the program
/// does, sets up the stored state the scene needs and then plays it on the real main screen, so that
/// a screenshot of a late enough frame shows it. Opened with --start-screen and one of these names.
/// A counted day paying coins, and one giving a locked daily costume.
inline constexpr const char* kDailyCoinsDevScreen = "DailyCoinsDev";
inline constexpr const char* kDailyCostumeDevScreen = "DailyCostumeDev";
/// The menu's gift button counting down, and with a gift ready.
inline constexpr const char* kGiftCountdownDevScreen = "GiftCountdownDev";
inline constexpr const char* kGiftReadyDevScreen = "GiftReadyDev";
/// The gift dumpster closed with a gift ready, shaking, and open with a coin or a costume prize.
inline constexpr const char* kGiftClosedDevScreen = "GiftClosedDev";
inline constexpr const char* kGiftShakeDevScreen = "GiftShakeDev";
inline constexpr const char* kGiftCoinsDevScreen = "GiftCoinsDev";
inline constexpr const char* kGiftCostumeDevScreen = "GiftCostumeDev";

void RegisterRewardsDevScreens(engine::Runtime& runtime);

} // namespace app
