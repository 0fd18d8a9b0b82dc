// Hostile challenge documents: whatever the file holds, the game reads what it can and goes on.
#include "core/game_manager_singleton.h"
#include "progression/objectives_reader.h"
#include "engine/ui/ui_text.h"
#include "platform/storage/preference_store.h"
#include "flow/screen_setup.h"
#include "progression/objectives_panel.h"
#include "tests/progression/challenge_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Builds a valid array of `count` levels in which `level` and `count1` both hold the element's
// position, so a test can tell from the last record that none was dropped or shifted.
// ManyLevels(2) ends with level 2 and count1 2; ManyLevels(0) gives "[]".
std::string ManyLevels(int count) {
    std::string text = "[";
    for (int n = 1; n <= count; ++n) {
        // The comma goes before each element but the first: a trailing one makes the whole text
        // unreadable, as "[1, 2,]" shows further down.
        if (n > 1) text += ",";
        text += R"({"level":)" + std::to_string(n) + R"(,"difficulty":1,"objective1":"obj_score","objective1Tag":0,"count1":)" +
                std::to_string(n) + "}";
    }
    return text + "]";
}

// `records` is the exact number of levels the text must yield. `check` runs only once that number
// is confirmed, so it may index levels[0] or call back() freely.
struct DocumentCase {
    const char* name;
    std::string text;
    std::size_t records;
    std::function<void(const std::vector<ObjectiveModel>&)> check;
};

std::vector<DocumentCase> DocumentCases() {
    return {
        {"WrongTypes",
         R"([{"level":"one","prizeId":true,"coinPrize":1.5,"count1":"3","objective1":5,"objective1Tag":2.5,
              "difficulty":[1],"icon3":{"path":"x"}}])",
         1,
         [](const std::vector<ObjectiveModel>& levels) {
             // A value of the wrong type leaves its field at the default, and the record itself
             // still counts. Even 1.5 is not rounded to 1.
             const ObjectiveModel& l = levels[0];
             EXPECT_EQ(l.level, 0);
             EXPECT_EQ(l.prizeId, 0);
             EXPECT_EQ(l.coinPrize, 0);
             EXPECT_EQ(l.count1, 0);
             EXPECT_EQ(l.objective1, "");
             EXPECT_EQ(l.objective1Tag, 0);
             EXPECT_EQ(l.difficulty, 0);
             EXPECT_EQ(l.icon3, "");
         }},
        {"UnknownKinds", R"([{"level":1,"objective1":"obj_score","objective1Tag":77,"objective2Tag":-3}])", 1,
         [](const std::vector<ObjectiveModel>& levels) {
             // Kind numbers come through as written, known or not; a kind the game cannot handle
             // is dealt with in play, not while reading.
             EXPECT_EQ(levels[0].objective1Tag, 77);
             EXPECT_EQ(levels[0].objective2Tag, -3);
         }},
        {"NegativeAndHugeCounts", R"([{"level":1,"count1":-5,"count2":2147483647,"count3":99999999999,"coinPrize":-2147483649}])",
         1,
         [](const std::vector<ObjectiveModel>& levels) {
             // The largest 32-bit value, 2147483647, is still kept, while -2147483649, one below
             // the smallest, is treated like a wrong type and leaves 0.
             EXPECT_EQ(levels[0].count1, -5);
             EXPECT_EQ(levels[0].count2, 2147483647);
             EXPECT_EQ(levels[0].count3, 0) << "beyond 32 bits: left at the default";
             EXPECT_EQ(levels[0].coinPrize, 0);
         }},
        {"MissingLevelNumber", R"([{"objective1":"obj_score","objective1Tag":0,"count1":3}])", 1,
         [](const std::vector<ObjectiveModel>& levels) {
             // A level without a number is kept with level 0 instead of being skipped, so its
             // other fields remain usable.
             EXPECT_EQ(levels[0].level, 0);
             EXPECT_EQ(levels[0].count1, 3);
         }},
        {"ElementsThatAreNoLevels", R"([1, "x", [1, {"level": 8}], null, true, {"level": 2}])", 1,
         [](const std::vector<ObjectiveModel>& levels) { EXPECT_EQ(levels[0].level, 2); }},
        {"NestedValuesAndOddKeys", R"([{"LEVEL":3,"extra":{"level":9,"count1":4},"count1":[5],"Count2":null,"count2":6}])", 1,
         [](const std::vector<ObjectiveModel>& levels) {
             // Keys match whatever their case: "LEVEL" fills `level`, and the 9 inside "extra"
             // does not replace the 3.
             EXPECT_EQ(levels[0].level, 3) << "nothing inside a nested value reaches the level";
             EXPECT_EQ(levels[0].count1, 0);
             // "Count2":null sets nothing, and the "count2":6 after it still takes effect.
             EXPECT_EQ(levels[0].count2, 6);
         }},
        {"TenThousandLevels", ManyLevels(10000), 10000,
         [](const std::vector<ObjectiveModel>& levels) {
             EXPECT_EQ(levels.back().level, 10000);
             EXPECT_EQ(levels.back().count1, 10000);
         }},
    };
}

TEST(ObjectivesDocument, ReadsWhatItCanFromHostileDocuments) {
    for (const DocumentCase& c : DocumentCases()) {
        SCOPED_TRACE(c.name);
        const auto levels = ObjectivesReader::Parse(c.text, "Objectives.json");
        ASSERT_TRUE(levels);
        // Must stop the test on a mismatch, because the checks index into the list without looking
        // at its size.
        ASSERT_EQ(levels->size(), c.records);
        c.check(*levels);
    }
}

// Tells "no result" apart from "a result without levels". An object, number or string at the top,
// cut-off or malformed JSON, empty text and bytes that are no UTF-8 all give no result; "[]" gives
// an empty list.
TEST(ObjectivesDocument, NoArrayOrNoJsonGivesNoLevels) {
    for (const char* text : {R"({"level": 1})", R"([{"level": 1})", "", "42", R"("levels")", "[1, 2,]", "\xff\xfe"}) {
        EXPECT_FALSE(ObjectivesReader::Parse(text, "Objectives.json")) << text;
    }
    EXPECT_TRUE(ObjectivesReader::Parse("[]", "Objectives.json")->empty());
}

TEST(ObjectivesDocument, HostileLevelsShowAndPlayButNeverCompleteAnUnknownKind) {
    const auto levels = ObjectivesReader::Parse(
        R"([{"objective1":"obj_score","objective1Tag":77,"count1":-5},
            {"level":2,"difficulty":99,"objective1":"no_such_text","objective1Tag":1000,"count1":2147483647,
             "objective2":"obj_organic","objective2Tag":1,"count2":-5}])",
        "Objectives.json");
    ASSERT_TRUE(levels);
    progressiontest::ChallengeGame c;
    std::vector<ObjectiveModel> ready = *levels;
    for (ObjectiveModel& level : ready) level.SetArrayControllers();
    c.UseLevels(std::move(ready));
    ASSERT_TRUE(c.OpenChallenges());
    EXPECT_EQ(c.menuPanel().title->text, "Challenge #0");
    ASSERT_TRUE(c.Play());
    EXPECT_NE(c.g().screen().LiveBins()[0], nullptr) << "a level without a field code plays on the basic field";
    // Far above the first level's count of -5, so a kind wrongly taken for a score goal would
    // complete within the next 60 frames.
    c.manager().score = 1000000;
    c.fixture().Step(60);
    EXPECT_FALSE(c.manager().gameOver) << "an unknown kind never completes";
    // The first entry stays 0 for the unknown kind; the two objectives this level does not have
    // are stored as 1.
    EXPECT_EQ(c.StoredProgress(0), (std::vector<int>{0, 1, 1}));
    // The game has to end before the back button can lead out to the menu, from where the
    // challenges are opened again.
    ASSERT_TRUE(c.g().LoseWithWrongPiece());
    ASSERT_TRUE(c.g().TapElement("BackButton"));
    c.fixture().Step(5);

    // The second level's field code is no mode: the panel still shows it, and a negative count is
    // reached at once.
    ASSERT_TRUE(c.OpenChallenges());
    c.menuPanel().RightButtonPressed();
    EXPECT_EQ(c.menuPanel().title->text, "Challenge #2");
    ASSERT_TRUE(c.g().TapElement("ChallengePlayButton"));
    c.fixture().Step(30);
    // Kind 1000 stays open at 0, the second objective is met because its count is -5, and the
    // absent third holds 1. With one entry open the game goes on.
    EXPECT_EQ(c.StoredProgress(2), (std::vector<int>{0, 1, 1}));
    EXPECT_FALSE(c.manager().gameOver);
}

TEST(ObjectivesDocument, TenThousandLevelsPageAndWrap) {
    progressiontest::ChallengeGame c({.beforeBoot = [](platform::PreferenceStore& prefs) {
        // The stored value is an index from 0, so 9999 selects the last of the ten thousand
        // levels, number 10000. It is written before the boot so that the game starts with it.
        prefs.SetInt(ObjectivesPanel::kObjectiveLevelKey, 9999);
    }});
    auto levels = ObjectivesReader::Parse(ManyLevels(10000), "Objectives.json");
    ASSERT_TRUE(levels);
    for (ObjectiveModel& level : *levels) level.SetArrayControllers();
    c.UseLevels(std::move(*levels));
    ASSERT_TRUE(c.OpenChallenges());
    EXPECT_EQ(c.menuPanel().title->text, "Challenge #10000");
    // One page past the last level leads back to the first.
    c.menuPanel().RightButtonPressed();
    EXPECT_EQ(c.menuPanel().title->text, "Challenge #1");
}

} // namespace
