/*
 * Exercises a preference store on a save it cannot read at all and on one it reads with a single
 * bad entry. Each test puts a file into a temporary folder, opens a store on it in an inner scope,
 * and looks at the file, the folder and the captured warnings once that store is gone. A second
 * store on the same folder then shows what the next start would find. An unreadable file must keep
 * its bytes, while a readable one is mended in place with its original set aside.
 */
#include <atomic>
#include <cfloat>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/file_preference_store.h"
#include "platform/storage/preference_data.h"
#include "platform/storage/preference_file_access.h"
#include "tests/platform/preference_test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using namespace platform::testing;

// The store holds the changes in memory only: they read back while it lives, and are gone at the
// next start, which finds the saved 500 coins and not 35.
TEST(PreferenceRecovery, AFileThatCannotBeReadIsNeverWrittenOver) {
    TempFolder temp;
    StoreASave(temp.Path());
    const fs::path file = temp.Path() / FilePreferenceStore::kFileName;
    const std::string saved = ReadBytes(file);
    UnreadableWhileSet files;
    LogCapture log;
    {
        FilePreferenceStore store(temp.Path(), files);
        EXPECT_EQ(store.GetInt("ownedCoins"), 0);  // runs on defaults meanwhile
        store.SetInt("ownedCoins", 20);
        store.SetInt("soundPreference", 1);
        store.SetInt("ownedCoins", 35);
        EXPECT_EQ(store.GetInt("ownedCoins"), 35);
    }
    // Compared after the store's scope has closed, so a write made on destruction would show here
    // too.
    EXPECT_EQ(ReadBytes(file), saved);
    ASSERT_EQ(log.warnings.size(), 1u) << "told once, not at every change";
    EXPECT_THAT(log.warnings[0], HasSubstr(file.string()));
    EXPECT_THAT(log.warnings[0], HasSubstr("kept"));
    // Being unreadable does not count as corrupt: no copy is set aside and no other file with that
    // prefix is left behind.
    EXPECT_THAT(FilesStartingWith(temp.Path(), "preferences.json"), ::testing::ElementsAre("preferences.json"));

    // Opened without the failing file access, so this one reads the real file.
    FilePreferenceStore later(temp.Path());
    EXPECT_EQ(later.GetInt("ownedCoins"), 500);
    EXPECT_EQ(later.GetInt("NumberOfPlays"), 7);
    EXPECT_EQ(later.GetInt("maxScoreKey1"), 321);
}

TEST(PreferenceRecovery, AFileReadableAgainComesBackWithTheChangesMadeMeanwhile) {
    TempFolder temp;
    StoreASave(temp.Path());
    UnreadableWhileSet files;
    LogCapture log;
    {
        FilePreferenceStore store(temp.Path(), files);
        store.SetInt("soundPreference", 1);
        store.SetInt("maxScoreKey1", 99);
        // The store is still open and has two changes waiting. The flag is cleared between two
        // SetInt calls, so the later one is the first to meet a readable file.
        files.unreadable = false;
        // The next write attempt reads the file again instead of writing over it.
        store.SetInt("levelPlayed", 2);
    }
    FilePreferenceStore later(temp.Path());
    EXPECT_EQ(later.GetInt("NumberOfPlays"), 7);   // the file's values came back
    EXPECT_EQ(later.GetInt("soundPreference"), 1);  // and the changes made meanwhile stayed
    EXPECT_EQ(later.GetInt("levelPlayed"), 2);
    EXPECT_EQ(later.GetInt("maxScoreKey1"), 99);   // without a merge rule the later write wins
}

/// A save with one bad entry among good ones. `entry` goes into its section as written.
struct BadValue {
    const char* label;
    const char* section;
    const char* entry;
    const char* key;
    PreferenceData::Value expected;  // what the key reads as afterwards; a default means dropped
};

// Builds the save as text, so an entry may be something no JSON writer would produce. Any section
// other than ints or floats goes to strings. For the section "floats" and the entry "volume":
// 1e300, the floats object becomes {"GiftTimerKey": 12.5, "volume": 1e300}.
std::string SaveWith(const BadValue& bad) {
    std::string ints = R"("NumberOfPlays": 7, "maxScoreKey1": 321)";
    std::string floats = R"("GiftTimerKey": 12.5)";
    std::string strings = R"("selectedWorldKey": "Worlds/world2")";
    // All three choices are std::string variables, so the reference binds to the chosen one itself
    // and the append below changes that section, not a copy.
    std::string& target = std::string(bad.section) == "ints" ? ints : std::string(bad.section) == "floats" ? floats : strings;
    // The leading comma is valid because each section already holds a good entry.
    target += std::string(", ") + bad.entry;
    return R"({"format": 1, "ints": {)" + ints + R"(}, "floats": {)" + floats + R"(}, "strings": {)" + strings + "}}";
}

TEST(PreferenceRecovery, OneBadValueIsDroppedOrClampedAndEveryOtherValueKept) {
    // Numbers out of range are clamped and fractions cut: 1e10 is above 2147483647 and reads as
    // that, and 500.5 reads as 500. Values of the wrong type or with broken text are dropped,
    // leaving 0, 0.0 or an empty string. In the last case the key is already among the ints, and
    // that 7 stays.
    const BadValue cases[] = {
        {"coins too large for an int", "ints", R"("ownedCoins": 1e10)", "ownedCoins", std::numeric_limits<int>::max()},
        {"coins too small for an int", "ints", R"("ownedCoins": -3000000000)", "ownedCoins", std::numeric_limits<int>::min()},
        {"coins with a fraction", "ints", R"("ownedCoins": 500.5)", "ownedCoins", 500},
        {"coins as text", "ints", R"("ownedCoins": "500")", "ownedCoins", 0},
        {"coins as null", "ints", R"("ownedCoins": null)", "ownedCoins", 0},
        {"a float too large for a float", "floats", R"("volume": 1e300)", "volume", FLT_MAX},
        {"a float as a word", "floats", R"("volume": "loud")", "volume", 0.0f},
        {"a float naming a NaN that is none", "floats", R"("volume": "nan:00000000")", "volume", 0.0f},
        {"a lone surrogate", "strings", R"("costume1": "Costumes/dino\ud800")", "costume1", std::string()},
        {"a lone low surrogate", "strings", R"("costume1": "\udc00x")", "costume1", std::string()},
        {"bytes that are not UTF-8", "strings", "\"costume1\": \"Costumes/\xC3\x28\"", "costume1", std::string()},
        {"a number among the strings", "strings", R"("costume1": 7)", "costume1", std::string()},
        {"a key in two sections", "strings", R"("NumberOfPlays": "seven")", "NumberOfPlays", 7},
    };
    for (const BadValue& bad : cases) {
        SCOPED_TRACE(bad.label);
        // A new folder for each case, so the single copy set aside below can only come from this
        // one.
        TempFolder temp;
        const fs::path file = temp.Path() / FilePreferenceStore::kFileName;
        const std::string original = SaveWith(bad);
        WriteBytes(file, original);
        LogCapture log;
        {
            FilePreferenceStore store(temp.Path());
            EXPECT_EQ(store.GetInt("NumberOfPlays"), 7);
            EXPECT_EQ(store.GetInt("maxScoreKey1"), 321);
            EXPECT_EQ(store.GetFloat("GiftTimerKey"), 12.5f);
            EXPECT_EQ(store.GetString("selectedWorldKey"), "Worlds/world2");
            // The type held in expected picks the getter, not the section: the key in two sections
            // is written among the strings but expects the int 7, so it is read with GetInt.
            if (auto i = std::get_if<int>(&bad.expected)) {
                EXPECT_EQ(store.GetInt(bad.key), *i);
            } else if (auto f = std::get_if<float>(&bad.expected)) {
                EXPECT_EQ(store.GetFloat(bad.key), *f);
            } else {
                EXPECT_EQ(store.GetString(bad.key), std::get<std::string>(bad.expected));
            }
        }
        ASSERT_EQ(log.warnings.size(), 1u);
        // The warning must quote the key, so the reader can tell which value was changed.
        EXPECT_THAT(log.warnings[0], HasSubstr(std::string("'") + bad.key + "'"));
        const auto aside = FilesStartingWith(temp.Path(), "preferences.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u) << "a copy of the original is kept aside";
        // Byte for byte, since the mended file no longer holds the bad entry and this copy is the
        // only place left to recover it from.
        EXPECT_EQ(ReadBytes(temp.Path() / aside[0]), original);

        // The file in place holds the mended values, so the next start has nothing to say.
        LogCapture quiet;
        FilePreferenceStore reopened(temp.Path());
        EXPECT_EQ(reopened.GetInt("NumberOfPlays"), 7);
        EXPECT_EQ(reopened.GetString("selectedWorldKey"), "Worlds/world2");
        EXPECT_THAT(quiet.warnings, ::testing::IsEmpty());
    }
}

} // namespace
} // namespace platform
