// The wardrobe driven from outside, as a bug report or a bot would: a data folder with coins
// stored, touches from a replay file, and the state read back from --dump-state.
#include "tests/support/game_fixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class WardrobeReplay : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;
    int runs = 0;

    /// Runs the program on a fresh data folder that holds 500 coins (and world 1, as every earlier
    /// start leaves it), and returns the printed state.
    json Run(const json& events, int frames) {
        const fs::path replay = folder.path() / ("replay" + std::to_string(runs) + ".json");
        const fs::path out = folder.path() / ("out" + std::to_string(runs) + ".txt");
        const fs::path data = folder.path() / ("data" + std::to_string(runs));
        ++runs;
        fs::create_directories(data);
        std::ofstream(data / "preferences.json")
            << json{{"format", 1}, {"ints", {{"ownedCoins", 500}, {"worldkey1", 1}}}, {"floats", json::object()},
                    {"strings", json::object()}}
                   .dump();
        std::ofstream(replay) << json{{"events", events}}.dump();
        const std::string command = std::string("'") + BINWHIRL_BINARY + "' --headless --no-intro --screen 1080x1920 --seed 7 --frames " +
                                    std::to_string(frames) + " --dump-state --replay '" + replay.string() + "' --data-dir '" +
                                    data.string() + "' >'" + out.string() + "' 2>/dev/null";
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

    /// A tap on the middle of an object (a point for an object of the world) as the state shows it.
    static json TapOn(const json& state, const std::string& name, int frame) {
        const json* object = Object(state, name);
        if (!object) return json{};
        const json& r = (*object)["rect"];
        return {{"frame", frame}, {"type", "tap"}, {"x", r[0].get<double>() + r[2].get<double>() / 2},
                {"y", r[1].get<double>() + r[3].get<double>() / 2}};
    }
};

TEST_F(WardrobeReplay, TapTheThrowerBuyAWorldUseItAndPlayInIt) {
    // Where the walking thrower is one frame before the tap.
    const json menu = Run(json::array(), 59);
    ASSERT_TRUE(menu.is_object());
    json events = json::array({TapOn(menu, "Dino", 60)});
    ASSERT_FALSE(events[0].is_null());

    const json opened = Run(events, 100);
    ASSERT_TRUE(opened.is_object());
    ASSERT_NE(Object(opened, "StoreMenu"), nullptr) << "tapping the thrower opens the wardrobe";
    events.push_back(TapOn(opened, "WorldsTabButton", 110));
    const json* strip = Object(opened, "CartoonWindow");
    ASSERT_NE(strip, nullptr);
    const double y = (*strip)["rect"][1].get<double>() + (*strip)["rect"][3].get<double>() / 2;
    events.push_back({{"frame", 130}, {"type", "swipe"}, {"from", {700, y}}, {"to", {400, y}}, {"frames", 6}});

    const json beach = Run(events, 170);
    ASSERT_TRUE(beach.is_object());
    events.push_back(TapOn(beach, "BuyWithCoinsButton", 180));
    const json bought = Run(events, 200);
    ASSERT_TRUE(bought.is_object());
    EXPECT_EQ(bought["coins"], 200);
    EXPECT_EQ(bought["prefs"]["worldkey2"], 1);
    EXPECT_EQ(bought["prefs"]["selectedWorldKey"], "Worlds/world2");
    EXPECT_EQ(bought["prefs"]["selectedSkyBack"], 2);
    EXPECT_EQ(bought["world"], "Worlds/world2") << "the play field shows it at once";

    events.push_back(TapOn(bought, "BuyButton", 210));
    const json used = Run(events, 230);
    ASSERT_TRUE(used.is_object());
    EXPECT_EQ(Object(used, "StoreMenu"), nullptr) << "used: the wardrobe has closed";
    events.push_back(TapOn(used, "PlayButton", 240));
    const json playing = Run(events, 420);
    ASSERT_TRUE(playing.is_object());
    EXPECT_TRUE(playing["isGameplay"].get<bool>());
    EXPECT_EQ(playing["world"], "Worlds/world2");
    EXPECT_EQ(Object(playing, "RushmoreFaces"), nullptr) << "no monument outside the first world";
}

} // namespace
