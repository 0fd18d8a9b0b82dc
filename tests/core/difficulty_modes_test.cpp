// What a mode is: its start values, the unlocks after a game and the cycle of the mode buttons.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "platform/storage/preference_store.h"
#include "tests/core/gameplay_field.h"

#include <gtest/gtest.h>

namespace {

using gameplaytest::GameplayField;

// Start values expected for one mode. From level 1 to 3 the speed moves away from zero and the arc
// shrinks, while level 4 has the slowest speed and the largest arc.
struct StartCase {
    int level;
    float speed;
    float arc;
};

TEST(DifficultyModes, EachModeStartsWithItsSpeedAndThrowAndOtherCodesChangeOnlyTheLevel) {
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    // One manager takes all four modes in turn, so each call must overwrite the values the
    // previous mode left behind.
    for (const StartCase c : {StartCase{1, -1.05f, 0.6f}, StartCase{2, -1.3f, 0.53f}, StartCase{3, -1.5f, 0.49f},
                              StartCase{4, -0.5f, 1.4f}}) {
        gm.SetDifficultyConfig(c.level);
        EXPECT_EQ(gm.level, c.level);
        EXPECT_FLOAT_EQ(gm.gameSpeed, c.speed) << "level " << c.level;
        EXPECT_FLOAT_EQ(gm.arcSpeed, c.arc) << "level " << c.level;
    }
    // A code outside 1 to 4 stores the level but leaves speed and arc alone. The -0.5 and 1.4
    // expected below are left over from mode 4, so that mode has to stay last in the loop.
    gm.SetDifficultyConfig(7);
    EXPECT_EQ(gm.level, 7);
    EXPECT_FLOAT_EQ(gm.gameSpeed, -0.5f);
    EXPECT_FLOAT_EQ(gm.arcSpeed, 1.4f);
}

struct UnlockCase {
    const char* name;
    int level;
    int score;
    // Code returned by the first call: 0 for nothing, 1 for the apprentice suggestion, 2 or 3 for
    // the mode that has just opened.
    int expected;
    const char* storedKey; ///< the flag that must be set afterwards, or null
};

void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.name; }

class LevelUnlockTest : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(LevelUnlockTest, ReportsAnUnlockOnceAndTheApprenticeSuggestionEveryTime) {
    const UnlockCase& c = GetParam();
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    gm.level = c.level;
    gm.score = c.score;
    // The call is more than a query: it compares the score with the threshold of the current level
    // and, on an unlock, also stores the flag that silences the next call.
    EXPECT_EQ(gm.getLevelUnlocked(), c.expected);
    if (c.storedKey) {
        EXPECT_EQ(field.game().prefs().GetInt(c.storedKey), 1);
    }
    // A second game with the same score: an unlock is not reported again; the suggestion is.
    EXPECT_EQ(gm.getLevelUnlocked(), c.level == 4 ? c.expected : 0);
    // Rows without a key must leave both flags untouched. For example, apprentice50 returns 1 but
    // stores nothing, which is why its suggestion can come back.
    if (!c.storedKey) {
        EXPECT_EQ(field.game().prefs().GetInt(ConstVars::kLevel2Unlocked), 0);
        EXPECT_EQ(field.game().prefs().GetInt(ConstVars::kLevel3Unlocked), 0);
    }
}

// Scores sit in pairs on both sides of each threshold: 49 and 50, 149 and 150, 99 and 100. Level 3
// has nothing further to open, even at 999.
INSTANTIATE_TEST_SUITE_P(
    Games, LevelUnlockTest,
    ::testing::Values(UnlockCase{"apprentice49", 4, 49, 0, nullptr}, UnlockCase{"apprentice50", 4, 50, 1, nullptr},
                      UnlockCase{"basic149", 1, 149, 0, nullptr},
                      UnlockCase{"basic150", 1, 150, 2, ConstVars::kLevel2Unlocked},
                      UnlockCase{"pro99", 2, 99, 0, nullptr}, UnlockCase{"pro100", 2, 100, 3, ConstVars::kLevel3Unlocked},
                      UnlockCase{"master999", 3, 999, 0, nullptr}),
    [](const ::testing::TestParamInfo<UnlockCase>& c) { return c.param.name; });

TEST(LevelUnlock, AnAlreadyOpenModeIsNotReportedAgain) {
    GameplayField field({.beforeBoot = [](platform::PreferenceStore& prefs) { prefs.SetInt(ConstVars::kLevel2Unlocked, 1); }});
    GameManagerSingleton& gm = field.manager();
    gm.level = 1;
    // 400 is well over the 150 that opens level 2, so only the stored flag can keep the result at
    // 0.
    gm.score = 400;
    EXPECT_EQ(gm.getLevelUnlocked(), 0);
}

TEST(LevelButton, CyclesThroughTheFourModesAndStoresEach) {
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    gm.level = 1;
    // Five presses from level 1 cover the wrap from 4 back to 1 and the first step of a second
    // round.
    for (int expected : {2, 3, 4, 1, 2}) {
        EXPECT_EQ(gm.setLevelButtonText(), expected);
        EXPECT_EQ(gm.level, expected);
        EXPECT_EQ(field.game().prefs().GetInt(ConstVars::kLevelPlayed), expected);
    }
}

TEST(TutorialSpeed, BasicTutorialFallsAtBasicSpeedAnyOtherAtApprenticeSpeed) {
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    gm.level = 1;
    gm.setGameSpeedForTuto();
    EXPECT_FLOAT_EQ(gm.gameSpeed, -1.05f);
    // The same manager is reused, so the second call must replace the basic speed of -1.05 set
    // above.
    gm.level = 4;
    gm.setGameSpeedForTuto();
    EXPECT_FLOAT_EQ(gm.gameSpeed, -0.5f);
}

} // namespace
