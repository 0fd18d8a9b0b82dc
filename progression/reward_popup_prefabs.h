#pragma once

namespace engine {
class Runtime;
}

inline constexpr const char* kRewardPopupPrefab = "RewardPopup";
/// The coins of a won challenge.
inline constexpr const char* kCoinRewardPopupPrefab = "CoinRewardPopup";
/// The first bonus of the main menu.
inline constexpr const char* kCoinPopupPrefab = "CoinPopup";
inline constexpr const char* kNotePopupPrefab = "NotePopup";

/// The popups that announce rewards, each made at the origin of its screen over everything else.
void RegisterRewardPopupPrefabs(engine::Runtime& runtime);
