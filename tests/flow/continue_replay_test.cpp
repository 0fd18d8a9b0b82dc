// The continue bought with a house video, played from outside as a bug report would: a basic game
// scored to 12 and lost with a wrong piece, the video button tapped, the video watched to its close
// button, and the game going on from where it ended after the resume countdown.
#include "tests/support/game_fixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Moments of tests/flow/continue_after_video.replay.json (1080 x 1920, seed 4).
constexpr int kLost = 1090;           // the continue offer is up; the video button is tapped at 1091
constexpr int kVideoPlaying = 1500;   // past the 5 s after which the video can be skipped
constexpr int kCountdown = 2140;      // the close button was tapped at 2121 when the video ended
constexpr int kCountdownLater = 2200; // still counting down
constexpr int kPlayedOn = 2465;       // three more pieces sorted
constexpr int kLostScore = 12;

class ContinueAfterVideo : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;
    int runs = 0;

    /// Runs the recorded game up to `frames` from fresh preferences and returns the printed state.
    json RunTo(int frames) {
        const fs::path out = folder.path() / ("out" + std::to_string(runs) + ".txt");
        const fs::path data = folder.path() / ("data" + std::to_string(runs));
        ++runs;
        const std::string command = std::string("'") + BINWHIRL_BINARY +
                                    "' --headless --no-intro --tutorial-done --screen 1080x1920 --seed 4 --frames " +
                                    std::to_string(frames) + " --dump-state --replay '" + BINWHIRL_SOURCE_DIR +
                                    "/tests/flow/continue_after_video.replay.json' --data-dir '" + data.string() + "' >'" +
                                    out.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) return {};
        std::ifstream in(out);
        std::string line;
        std::getline(in, line);
        return json::parse(line, nullptr, false);
    }

    static bool Has(const json& state, const std::string& name) {
        for (const json& object : state["objects"]) {
            if (object.value("name", "") == name) return true;
        }
        return false;
    }
};

TEST_F(ContinueAfterVideo, TheWatchedVideoResumesTheLostGameWhichScoresFurther) {
    const json lost = RunTo(kLost);
    ASSERT_TRUE(lost.is_object());
    EXPECT_TRUE(lost["gameOver"].get<bool>());
    EXPECT_EQ(lost["score"], kLostScore) << "above 10 points: the continue is offered";
    EXPECT_TRUE(Has(lost, "VideoButton"));

    const json playing = RunTo(kVideoPlaying);
    EXPECT_TRUE(Has(playing, "HouseVideo"));
    EXPECT_TRUE(Has(playing, "HouseVideoSkipButton"));
    EXPECT_TRUE(playing["gameOver"].get<bool>()) << "nothing resumes before the video ends";

    const json counting = RunTo(kCountdown);
    const json stillCounting = RunTo(kCountdownLater);
    EXPECT_FALSE(Has(counting, "HouseVideo"));
    EXPECT_TRUE(Has(counting, "PauseHold"));
    EXPECT_FALSE(counting["gameOver"].get<bool>());
    EXPECT_EQ(counting["score"], kLostScore) << "the same game, not a new one";
    EXPECT_EQ(counting["time"], stillCounting["time"]) << "game time stands still during the countdown";

    const json playedOn = RunTo(kPlayedOn);
    EXPECT_FALSE(playedOn["gameOver"].get<bool>());
    EXPECT_TRUE(playedOn["isGameplay"].get<bool>());
    EXPECT_FALSE(Has(playedOn, "PauseHold"));
    EXPECT_GT(playedOn["score"].get<int>(), kLostScore);
    EXPECT_GT(playedOn["time"].get<double>(), stillCounting["time"].get<double>());
}

} // namespace
