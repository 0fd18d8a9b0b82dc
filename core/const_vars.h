#pragma once

#include <string>

/// The game's shared constants. The stored-preference key texts live here so that every reader and
/// writer of a key spells it the same way; tuning values and play-field geometry join them here too.
struct ConstVars {
    // ---- Stored preference keys ---------------------------------------------------------------
    // Despite its name, the running total of every non-challenge final score, not a best.
    static constexpr const char* kmaxScoreKey = "maxScoreKey";
    static constexpr const char* kLevelPlayed = "levelPlayed";
    static constexpr const char* kLevel2Unlocked = "level2Unlocked";
    static constexpr const char* kLevel3Unlocked = "level3Unlocked";
    // 1 once the tutorial game is done; the name says the opposite, the stored value is what counts.
    static constexpr const char* tutoKey = "isTutoEnabled";
    static constexpr const char* ownedCoinsKey = "ownedCoins";
    static constexpr const char* dailyRewardDate = "dailyRewardDate";
    static constexpr const char* kSoundPreference = "soundPreference";
    static constexpr const char* kVibratePreference = "vibratePreference";
    // Prefix: followed by a costume number.
    static constexpr const char* kAchievementKey = "achievementKey";
    static constexpr const char* kConsecutiveDays = "consecutiveDays";
    static constexpr const char* kNumberOfPlays = "NumberOfPlays";
    static constexpr const char* kRatePopupDismiss = "RatePopupDismiss";
    static constexpr const char* kCoinAdsPlayed = "CoinAdsPlayed";
    // Prefix: followed by a world number.
    static constexpr const char* kWorldkey = "worldkey";
    // Prefix: followed by a power-up number, 1 to 5.
    static constexpr const char* kPowerupKey = "powerupkey";
    static constexpr const char* kSelectedWorldKey = "selectedWorldKey";
    static constexpr const char* kSelectedSkyBackKey = "selectedSkyBack";

    /// A key of a numbered family: the prefix directly followed by the number in decimal, with no
    /// separator or leading zeros ("achievementKey" and 7 give "achievementKey7").
    static std::string NumberedKey(const char* prefix, int number);
};
