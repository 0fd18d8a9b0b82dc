#include "platform/storage/file_preference_store.h"
#include "progression/preference_merge.h"
#include "tests/platform/preference_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::testing;

TEST(PreferenceMerge, ASaveReadableAgainKeepsItsProgressAndWhatWasEarnedMeanwhile) {
    TempFolder temp;
    StoreASave(temp.Path());  // 500 coins, 7 plays, a best of 321
    UnreadableWhileSet files;
    LogCapture log;
    platform::FilePreferenceStore::Options options;
    options.files = &files;
    options.merge = &PreferenceMerge::Combine;
    {
        platform::FilePreferenceStore store(temp.Path(), options);
        // A game played on defaults: 20 coins from combos, a worse best, one more play, a costume
        // unlocked, sound switched off, another mode chosen.
        store.SetInt("ownedCoins", 20);
        store.SetInt("maxScoreKey1", 150);
        store.SetInt("NumberOfPlays", 1);
        store.SetInt("achievementKey3", 1);
        store.SetInt("soundPreference", 1);
        store.SetInt("levelPlayed", 2);
        store.Flush();
        EXPECT_EQ(store.GetInt("ownedCoins"), 20);

        files.unreadable = false;
        store.SetInt("ownedCoins", 30);  // ten more at the next combo: the write attempt reads again
        store.Flush();
        // The player sees the save again at once, not only after a restart.
        EXPECT_EQ(store.GetInt("ownedCoins"), 530);
    }
    platform::FilePreferenceStore later(temp.Path());
    EXPECT_EQ(later.GetInt("ownedCoins"), 530);
    EXPECT_EQ(later.GetInt("maxScoreKey1"), 321);
    EXPECT_EQ(later.GetInt("NumberOfPlays"), 8);
    EXPECT_EQ(later.GetInt("achievementKey3"), 1);
    EXPECT_EQ(later.GetInt("soundPreference"), 1);
    EXPECT_EQ(later.GetInt("levelPlayed"), 2);
}

TEST(PreferenceMerge, EachKindOfKeyCombinesByItsOwnRule) {
    using Value = platform::PreferenceData::Value;
    struct Case {
        const char* key;
        int inFile;
        int before;
        int now;
        int merged;
    };
    const Case cases[] = {
        {"ownedCoins", 500, 0, 20, 520},          // gained 20
        {"ownedCoins", 500, 40, 10, 470},         // spent 30 in the store
        {"ownedCoins", 2147483600, 0, 100, 2147483647},
        {"maxScoreKey", 9000, 0, 35, 9035},       // the running total
        {"NumberOfPlays", 9, 0, 3, 10},           // counted up to 10
        {"NumberOfPlays", 10, 0, 1, 10},
        {"maxScoreKey2", 321, 0, 400, 400},       // the better best
        {"maxScoreKey2", 321, 0, 150, 321},
        {"level2Unlocked", 1, 0, 0, 1},           // unlocks stay
        {"achievementKey12", 12, 0, 1, 12},
        {"worldkey3", 0, 0, 1, 1},
        {"objective2_12", 1, 0, 0, 1},
        {"soundPreference", 0, 0, 1, 1},          // choices take the latest
        {"levelPlayed", 3, 0, 2, 2},
        {"costumeIndex", 4, 0, 0, 0},
        {"maxScoreKeyX", 321, 0, 150, 150},       // not of the family
    };
    for (const Case& c : cases) {
        const Value inFile = c.inFile;
        const Value before = c.before;
        const Value merged = PreferenceMerge::Combine(c.key, &inFile, &before, Value{c.now});
        EXPECT_EQ(std::get<int>(merged), c.merged) << c.key << " " << c.inFile << " " << c.before << " " << c.now;
    }
    const Value text = std::string("2024-05-01 10:20:30");
    EXPECT_EQ(PreferenceMerge::Combine("dailyRewardDate", nullptr, nullptr, text), text);
}

} // namespace
