// A whole game played from outside, the way bots and bug reports drive the program: touches from a
// replay file, the state read back from --dump-state.
#include "tests/support/game_fixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ReplayGame : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;
    int runs = 0;

    /// Runs the program headless on a 1080 x 1920 screen with the given replay events and returns
    /// the printed state; every run starts from fresh preferences.
    json Run(const json& events, int frames) {
        const fs::path replay = folder.path() / ("replay" + std::to_string(runs) + ".json");
        const fs::path out = folder.path() / ("out" + std::to_string(runs) + ".txt");
        const fs::path data = folder.path() / ("data" + std::to_string(runs));
        ++runs;
        std::ofstream(replay) << json{{"events", events}}.dump();
        const std::string command = std::string("'") + BINWHIRL_BINARY + "' --headless --no-intro --screen 1080x1920 --seed 4 --frames " +
                                    std::to_string(frames) + " --tutorial-done --dump-state --replay '" + replay.string() +
                                    "' --data-dir '" + data.string() + "' >'" + out.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) return {};
        std::ifstream in(out);
        std::string line;
        std::getline(in, line);
        return json::parse(line, nullptr, false);
    }

    static const json* Object(const json& state, const std::string& name) {
        for (const json& object : state["objects"]) {
            if (object.value("name", "") == name) return &object;
        }
        return nullptr;
    }

    /// A tap on the middle of an object as the state shows it.
    static json TapOn(const json& state, const std::string& name, int frame) {
        const json* object = Object(state, name);
        if (!object) return json{};
        const json& r = (*object)["rect"];
        return {{"frame", frame}, {"type", "tap"}, {"x", r[0].get<double>() + r[2].get<double>() / 2},
                {"y", r[1].get<double>() + r[3].get<double>() / 2}};
    }
};

TEST_F(ReplayGame, PlayLoseRetryAndGoBackToTheMenu) {
    const json menu = Run(json::array(), 10);
    ASSERT_TRUE(menu.is_object());
    EXPECT_EQ(menu["screen"], "MenuScreen");
    EXPECT_FALSE(menu["isGameplay"].get<bool>());
    const json play = TapOn(menu, "PlayButton", 20);
    ASSERT_FALSE(play.is_null());

    // Nobody steers the pieces: the first one left in the centre column ends the game on the floor.
    const json lost = Run(json::array({play}), 1200);
    ASSERT_TRUE(lost.is_object());
    EXPECT_TRUE(lost["gameOver"].get<bool>());
    EXPECT_EQ(lost["level"], 1);
    EXPECT_TRUE(lost["pieces"].empty());
    ASSERT_EQ(lost["bins"].size(), 4u);
    EXPECT_EQ(lost["bins"][0]["type"], 1);
    EXPECT_EQ(lost["bins"][1]["type"], 2);
    EXPECT_EQ(lost["bins"][2]["type"], 3);
    EXPECT_EQ(lost["bins"][3]["type"], 3);
    EXPECT_EQ(lost["prefs"]["NumberOfPlays"], 1);
    EXPECT_EQ(lost["prefs"]["maxScoreKey"], 0);
    const json* retryButton = Object(lost, "RetryButton");
    ASSERT_NE(retryButton, nullptr) << "the game-over panel is on the screen";
    EXPECT_TRUE((*retryButton)["interactable"].get<bool>());

    const json retried = Run(json::array({play, TapOn(lost, "RetryButton", 1150)}), 1300);
    EXPECT_FALSE(retried["gameOver"].get<bool>());
    EXPECT_TRUE(retried["isGameplay"].get<bool>());
    EXPECT_EQ(retried["prefs"]["NumberOfPlays"], 2);
    EXPECT_EQ(Object(retried, "RetryButton"), nullptr);

    const json back = Run(json::array({play, TapOn(lost, "BackButton", 1150)}), 1200);
    EXPECT_EQ(back["screen"], "MenuScreen");
    EXPECT_FALSE(back["isGameplay"].get<bool>());
    EXPECT_NE(Object(back, "PlayButton"), nullptr);
    EXPECT_EQ(Object(back, "RetryButton"), nullptr);
}

} // namespace
