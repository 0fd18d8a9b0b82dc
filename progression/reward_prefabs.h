#pragma once

namespace engine {
class Runtime;
}

/// The daily popup, made by DailyReward on a counted day.
inline constexpr const char* kDailyPopupPrefab = "DailyPopup";
/// The gift dumpster screen, made by the menu's gift button.
inline constexpr const char* kGiftScreenPrefab = "GiftScreen";

/// Registers the daily popup and the gift dumpster screen.
void RegisterRewardPrefabs(engine::Runtime& runtime);
void RegisterDailyPopupPrefab(engine::Runtime& runtime);
