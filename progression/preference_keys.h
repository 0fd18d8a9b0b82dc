#pragma once

// Key texts of stored preferences whose owning classes carry them as their own constants. They are
// kept here so that code written before those classes can read and write the same keys; each owner
// takes its constants from its group below.

/// The challenge panel.
struct ObjectivesPanelKeys {
    /// Position (from 0) in the challenge list of the level shown and played.
    static constexpr const char* kObjectiveLevelKey = "objectiveLevelKey";
};

/// The timed gift on the main menu's gift button.
struct TimedGiftControllerKeys {
    /// Float: seconds left before the gift is ready, as last saved.
    static constexpr const char* kGiftTimerKey = "GiftTimerKey";
    /// Device local date and time at which the timer was last saved.
    static constexpr const char* kDateKey = "GiftDateKey";
    static constexpr const char* kGiftActiveKey = "GiftActiveKey";
};

/// The thrower: the costume in use.
struct DinoControllerKeys {
    /// Resource path of the idle picture; empty means the built-in default costume.
    static constexpr const char* costume1Key = "costume1";
    /// Resource path of the jumping picture.
    static constexpr const char* costume2Key = "costume2";
    static constexpr const char* faceFrontKey = "faceFront";
};

/// The achievement checker.
struct AchievementKeys {
    /// Prefix: followed by the achievement (and costume) number.
    static constexpr const char* kAchievementKey = "achievementKey";
};

/// The wardrobe.
struct WardrobeKeys {
    /// Strip position of the costume in use: 0 the default costume, n the n-th costume record.
    static constexpr const char* selectedCostumeIndexKey = "costumeIndex";
};
