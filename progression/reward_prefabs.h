#pragma once

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

/// The daily popup, made by DailyReward on a counted day.
inline constexpr const char* kDailyPopupPrefab = "DailyPopup";
/// The gift dumpster screen, made by the menu's gift button.
inline constexpr const char* kGiftScreenPrefab = "GiftScreen";

/// Registers the daily popup and the gift dumpster screen.
void RegisterRewardPrefabs(engine::Runtime& runtime);
void RegisterDailyPopupPrefab(engine::Runtime& runtime);
void RegisterGiftScreenPrefab(engine::Runtime& runtime);
/// Puts the timed gift's countdown on the menu's gift button, whose badge shows the clock or the
/// open gift.
void AddTimedGift(engine::Runtime& rt, engine::GameObject& giftButton, engine::GameObject& badge);
