// The board identifiers are settings: read from the settings document, the game's own kept for
// whatever it does not name properly.
#include "services/games_service.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// A settings document and the identifiers expected after reading it, for levels 1, 2 and 3 in
// turn. A value starting with "own." means the preset from SetUp stayed.
struct IdsCase {
    const char* name;
    const char* document;
    const char* basic;
    const char* pro;
    const char* master;
};

void PrintTo(const IdsCase& c, std::ostream* out) { *out << c.name; }

// Each key is judged by itself: a number, an empty string or an array keeps the preset for that
// board only, and text that does not parse keeps all three.
const IdsCase kIdsCases[] = {
    {"AllThree", R"({"leaderboards": {"basic": "CgkB", "pro": "CgkP", "master": "CgkM"}})", "CgkB", "CgkP", "CgkM"},
    {"OneNamed", R"({"leaderboards": {"pro": "CgkP"}})", "own.basic", "CgkP", "own.master"},
    {"WrongTypesAndEmpty", R"({"leaderboards": {"basic": 7, "pro": "", "master": ["x"]}})", "own.basic", "own.pro",
     "own.master"},
    {"NoLeaderboards", R"({"timeService": "https://time.example"})", "own.basic", "own.pro", "own.master"},
    {"NotJson", "{leaderboards", "own.basic", "own.pro", "own.master"},
};

class BoardIds : public ::testing::TestWithParam<IdsCase> {
protected:
    void SetUp() override {
        // The identifiers are static and shared by the whole process, so they are saved here and
        // put back in TearDown; otherwise one document's values would leak into later tests.
        saved_ = {GamesServiceIds::leaderboard_basic, GamesServiceIds::leaderboard_pro, GamesServiceIds::leaderboard_master};
        // These presets differ from every value in the documents, so a kept identifier cannot be
        // mistaken for one that was read.
        GamesServiceIds::leaderboard_basic = "own.basic";
        GamesServiceIds::leaderboard_pro = "own.pro";
        GamesServiceIds::leaderboard_master = "own.master";
    }
    void TearDown() override {
        GamesServiceIds::leaderboard_basic = saved_[0];
        GamesServiceIds::leaderboard_pro = saved_[1];
        GamesServiceIds::leaderboard_master = saved_[2];
    }

private:
    std::array<std::string, 3> saved_;
};

TEST_P(BoardIds, ComeFromTheSettingsDocument) {
    const IdsCase& c = GetParam();
    GamesServiceIds::FromSettingsDocument(c.document);
    EXPECT_EQ(*GamesServiceIds::BoardForLevel(1), c.basic);
    EXPECT_EQ(*GamesServiceIds::BoardForLevel(2), c.pro);
    EXPECT_EQ(*GamesServiceIds::BoardForLevel(3), c.master);
    EXPECT_EQ(GamesServiceIds::BoardForLevel(4), nullptr) << "apprentice has no board";
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// which limits what the name field may hold.
INSTANTIATE_TEST_SUITE_P(Documents, BoardIds, ::testing::ValuesIn(kIdsCases),
                         [](const ::testing::TestParamInfo<IdsCase>& param) { return std::string(param.param.name); });

} // namespace
