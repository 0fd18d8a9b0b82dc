#pragma once

#include <array>

/// Resource paths of the sound service's clips: "Sounds/" followed by the name of the field that
/// holds the clip. The sound build renders exactly these files, and the sound service loads them.
namespace SoundClipNames {

inline constexpr const char* music = "Sounds/music";
inline constexpr const char* gameOverMusic = "Sounds/gameOverMusic";
inline constexpr const char* shopMenuMusic = "Sounds/shopMenuMusic";
inline constexpr const char* buttonSound = "Sounds/buttonSound";
inline constexpr const char* backButtonSound = "Sounds/backButtonSound";
inline constexpr const char* binShaking = "Sounds/binShaking";
inline constexpr const char* gameOverText = "Sounds/gameOverText";
inline constexpr const char* costumeSelect = "Sounds/costumeSelect";
inline constexpr const char* scroll = "Sounds/scroll";
inline constexpr const char* trashcanHit = "Sounds/trashcanHit";
inline constexpr const char* unlock = "Sounds/unlock";
inline constexpr const char* dailyBonus = "Sounds/dailyBonus";
inline constexpr const char* countDown = "Sounds/countDown";
inline constexpr const char* itemPurchase = "Sounds/itemPurchase";

inline constexpr std::array<const char*, 14> kSoundManagerClips = {
    music,       gameOverMusic, shopMenuMusic, buttonSound, backButtonSound, binShaking, gameOverText,
    costumeSelect, scroll,      trashcanHit,   unlock,      dailyBonus,      countDown,  itemPurchase,
};

} // namespace SoundClipNames
