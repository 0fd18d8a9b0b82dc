// The challenges driven from outside, as a bot or a bug report does: touches from a replay file on a
// fresh data folder, the state read back from --dump-state.
#include "tests/support/game_fixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the real program as a separate process, once for each state a test wants to see. Nothing
// carries over between runs, so each later step replays the earlier touches from the start. The
// content folder is shared, while the replay, output and data paths are numbered by run.
class ChallengeReplay : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;
    fs::path content;
    int runs = 0;

    /// The shipped content with two levels of its own: one that cannot be won in a game nobody
    /// steers, and one won at once.
    void SetUp() override {
        content = folder.path() / "content";
        fs::create_directories(content);
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(BINWHIRL_BINARY).parent_path() / "content")) {
            // Left out of the links because a file of that name is written below, and writing
            // through a link would change the shipped one.
            if (entry.path().filename() == "Objectives.json") continue;
            fs::create_symlink(entry.path(), content / entry.path().filename());
        }
        // Level 1 asks for 1000 points and two organic pieces, out of reach without steering.
        // Level 2 asks for a score of 0, which is met from the beginning.
        const json levels = json::array({
            {{"level", 1}, {"prizeId", -1}, {"coinPrize", 20}, {"difficulty", 1}, {"objective1", "obj_score"},
             {"objective1Tag", 0}, {"count1", 1000}, {"objective2", "obj_organic"}, {"objective2Tag", 1}, {"count2", 2}},
            {{"level", 2}, {"prizeId", -1}, {"coinPrize", 40}, {"difficulty", 2}, {"objective1", "obj_score"},
             {"objective1Tag", 0}, {"count1", 0}},
        });
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a run reads it.
        std::ofstream(content / "Objectives.json") << levels.dump();
    }

    // Plays the events for the given number of frames and returns the dumped state. A failed
    // command gives null, and a first line that does not parse gives a discarded value instead of
    // an exception.
    json Run(const json& events, int frames) {
        const fs::path replay = folder.path() / ("replay" + std::to_string(runs) + ".json");
        const fs::path out = folder.path() / ("out" + std::to_string(runs) + ".txt");
        const fs::path data = folder.path() / ("data" + std::to_string(runs));
        // Counting up gives the next run a new data folder, so it starts with no stored progress
        // or coins.
        ++runs;
        std::ofstream(replay) << json{{"events", events}}.dump();
        // The seed and screen size are the same in each run, so a button position read from one
        // dump still holds in the next.
        const std::string command = std::string("'") + BINWHIRL_BINARY + "' --headless --no-intro --tutorial-done --screen 1080x1920 --seed 4 --frames " +
                                    std::to_string(frames) + " --dump-state --replay '" + replay.string() + "' --data-dir '" +
                                    data.string() + "' --content '" + content.string() + "' >'" + out.string() +
                                    "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) return {};
        std::ifstream in(out);
        std::string line;
        std::getline(in, line);
        return json::parse(line, nullptr, false);
    }

    // Makes a tap on the centre of the first object with that name. A rect of [100, 200, 80, 40]
    // gives x = 100 + 80 / 2 = 140 and y = 200 + 40 / 2 = 220. Null if there is no such object.
    static json TapOn(const json& state, const std::string& name, int frame) {
        for (const json& object : state["objects"]) {
            if (object.value("name", "") != name) continue;
            const json& r = object["rect"];
            return {{"frame", frame}, {"type", "tap"}, {"x", r[0].get<double>() + r[2].get<double>() / 2},
                    {"y", r[1].get<double>() + r[3].get<double>() / 2}};
        }
        return {};
    }
};

// Each run goes a little further than the last: its dump supplies the position of the next button,
// and that tap gets a later frame than the dump was taken at.
TEST_F(ChallengeReplay, OpenPageAndPlayThenReadTheStoredProgressOfALostAndAWonLevel) {
    const json menu = Run(json::array(), 10);
    const json open = TapOn(menu, "UnlimitedModeButton", 20);
    ASSERT_FALSE(open.is_null()) << "the menu has its challenge button";

    // The tap is at frame 20, which leaves 240 frames for the thrower to walk in and the panel to
    // open.
    const json panel = Run(json::array({open}), 260);
    ASSERT_TRUE(panel["challengePanel"].is_object()) << "the thrower has walked in and the panel shows";
    EXPECT_EQ(panel["challengePanel"]["level"], 1);
    EXPECT_EQ(panel["challengePanel"]["rows"], json::array({false, false}));
    const json play = TapOn(panel, "ChallengePlayButton", 280);
    ASSERT_FALSE(play.is_null());

    // Nobody steers: the first piece left in the centre column ends the attempt.
    const json lost = Run(json::array({open, play}), 1400);
    EXPECT_TRUE(lost["gameOver"].get<bool>());
    EXPECT_EQ(lost["challengePanel"]["name"], "ChallengeLevel");
    EXPECT_EQ(lost["challengePanel"]["rows"], json::array({false, false}));
    EXPECT_EQ(lost["prefs"].value("objective1_1", 0), 0);
    EXPECT_EQ(lost["prefs"].value("objective2_1", 0), 0);
    EXPECT_EQ(lost["prefs"].value("objective3_1", 0), 1) << "the absent third objective counts as done";
    EXPECT_EQ(lost["prefs"].value("maxScoreKey", 0), 0);

    // The panel was seen ready at frame 260, so the arrow is tapped at 270 and the new page read
    // at 300.
    const json paged = Run(json::array({open, TapOn(panel, "ChallengeRightArrow", 270)}), 300);
    EXPECT_EQ(paged["challengePanel"]["level"], 2);
    EXPECT_EQ(paged["prefs"]["objectiveLevelKey"], 1);
    const json won = Run(json::array({open, TapOn(panel, "ChallengeRightArrow", 270), TapOn(paged, "ChallengePlayButton", 310)}),
                         400);
    EXPECT_TRUE(won["gameOver"].get<bool>());
    EXPECT_EQ(won["challengePanel"]["level"], 2);
    // One row, because this level has one objective. The two it lacks still count as done in the
    // stored progress below.
    EXPECT_EQ(won["challengePanel"]["rows"], json::array({true}));
    EXPECT_EQ(won["prefs"]["objective1_2"], 1);
    EXPECT_EQ(won["prefs"]["objective2_2"], 1);
    EXPECT_EQ(won["prefs"]["objective3_2"], 1);
    EXPECT_TRUE(won["popups"]["open"].empty()) << "the prize waits for the claim";

    // The previous run ended at frame 400 with the result on screen, so the claim is tapped there
    // and given 40 frames to open its popup.
    const json claimed = Run(json::array({open, TapOn(panel, "ChallengeRightArrow", 270), TapOn(paged, "ChallengePlayButton", 310),
                                          TapOn(won, "NextObjectiveButton", 400)}),
                             440);
    ASSERT_EQ(claimed["popups"]["open"].size(), 1u);
    EXPECT_EQ(claimed["popups"]["open"][0]["name"], "CoinRewardPopup");
    EXPECT_EQ(claimed["popups"]["open"][0]["bonus"], "+40");
    // The data folder began empty, so the balance is exactly the level's coinPrize of 40.
    EXPECT_EQ(claimed["coins"], 40);
}

} // namespace
