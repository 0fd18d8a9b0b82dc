#pragma once

#include <functional>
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

    // ---- Difficulty tuning: start values of each mode (level codes 1 basic, 2 pro, 3 master, 4 apprentice)
    /// Falling speed in world units per second; negative is down.
    static constexpr float kLevel1Speed = -1.05f;
    static constexpr float kLevel2Speed = -1.3f;
    static constexpr float kLevel3Speed = -1.5f;
    static constexpr float kLevel4Speed = -0.5f;
    /// Seconds a throw stays in the air.
    static constexpr float kArcSpeed1 = 0.6f;
    static constexpr float kArcSpeed2 = 0.53f;
    static constexpr float kArcSpeed3 = 0.49f;
    static constexpr float kArcSpeed4 = 1.4f;
    /// Seconds per second the throw shortens by at the start of a game.
    static constexpr float kArcIncrement = 0.0023f;
    /// Scores that open the next mode: apprentice suggests basic, basic opens pro, pro opens master.
    static constexpr int kLevel1Lock = 50;
    static constexpr int kLevel2Lock = 150;
    static constexpr int kLevel3Lock = 100;

    // ---- Play-field layout ----------------------------------------------------------------------
    /// Width over height below which the thrower, the bins, the trigger line and several overlays
    /// take their long-screen places. The columns use the narrower test below.
    static constexpr float longScreenAspect = 0.52f;
    /// Width over height below which the columns and slots move in and top bars shrink.
    static constexpr float kNarrowScreenAspect = 0.5f;
    static constexpr float kNarrowScreenScale = 0.85f;
    /// Width over height of the widest screen the play field and the overlays are laid out for
    /// (9:16). A wider screen plays in an upright area of this shape in its middle, with the
    /// scenery carried on to both sides; every placement below reads that area as the screen.
    static constexpr float kWidestScreenAspect = 9.0f / 16.0f;
    /// Height of the bins.
    static constexpr float yPos = -4.7f;
    /// x of the left and right garbage columns, which are also the front bin slots, and of the two
    /// hidden bin slots. Worked out once, when the run's first screen opens (AttachScreen), and kept
    /// for the whole run: turning the phone during a game does not move the columns.
    static inline float klvl2Position1 = -2.0f;
    static inline float klvl2Position2 = 2.0f;
    static inline float klvl2Position3 = -3.5f;
    static inline float klvl2Position4 = 3.5f;

    struct ScreenPixels {
        int width = 1080;
        int height = 1920;
    };
    /// Tells the layout where the current screen size comes from and works out the columns from it.
    /// An empty source stands for a 1080 x 1920 screen.
    static void AttachScreen(std::function<ScreenPixels()> source);
    /// Screen width over height, of the screen as it is now.
    static float ScaleFactor();
    /// 0.85 on narrow screens (aspect below 0.5), else 1.
    static float scaleRatio();
};
