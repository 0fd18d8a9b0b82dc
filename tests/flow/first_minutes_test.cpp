// A new player's first minutes, from outside: the program started on an empty data folder plays
// the recorded touches of first_minutes.replay.json past the splash and the first-run video (the
// play button, the difficulty choice, the three lessons) and its state dump must show the tutorial
// stored as done and a normal game on.
#include "tests/support/game_fixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using nlohmann::json;

json RunReplay(const testsupport::TemporaryFolder& folder, int frames) {
    const std::filesystem::path out = folder.path() / "state.json";
    const std::string command = std::string("'") + BINWHIRL_BINARY + "' --headless --no-intro --screen 1080x1920 --seed 7 --frames " +
                                std::to_string(frames) + " --dump-state --replay '" + BINWHIRL_SOURCE_DIR +
                                "/tests/flow/first_minutes.replay.json' --data-dir '" + (folder.path() / "data").string() +
                                "' >'" + out.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    return json::parse(line, nullptr, false);
}

TEST(FirstMinutes, TheRecordedTutorialFromAFreshStartEndsInANormalGame) {
    testsupport::TemporaryFolder folder;
    // The last lesson's piece goes in at frame 3700; throwing starts 4 s later.
    const json state = RunReplay(folder, 4150);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["prefs"]["isTutoEnabled"], 1);
    EXPECT_EQ(state["prefs"]["levelPlayed"], 1);
    EXPECT_TRUE(state["isGameplay"].get<bool>());
    EXPECT_FALSE(state["gameOver"].get<bool>());
    EXPECT_GE(state["score"].get<int>(), 4) << "every lesson's catch scored";
    EXPECT_GE(state["pieces"].size(), 2u) << "the thrower throws again";
    bool pauseShown = false;
    for (const json& object : state["objects"]) {
        EXPECT_NE(object.value("name", ""), "HandTuto");
        EXPECT_NE(object.value("name", ""), "FirstDifficultySelection");
        if (object.value("name", "") == "Pause") pauseShown = true;
    }
    EXPECT_TRUE(pauseShown);
}

} // namespace
