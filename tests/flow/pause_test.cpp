// Pausing: the pause screen, the resume countdown, the application going away, leaving for the menu.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "flow/pause_hold.h"
#include "flow/screen_setup.h"
#include "garbage/garbage_item.h"
#include "platform/storage/preference_store.h"
#include "services/sound_manager.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using flowtest::MainScreenGame;

// Null handles are skipped, so a piece that disappears shortens the list and also makes two
// snapshots differ.
std::vector<engine::Vector3> PiecePositions(GameManagerSingleton& gm) {
    std::vector<engine::Vector3> at;
    for (const auto& handle : gm.garbageItemsHolder) {
        if (GarbageItem* piece = handle.get()) at.push_back(piece->transform().position());
    }
    return at;
}

// Counts instead of testing for presence, so a second pause screen stacked on the first is
// noticed.
std::size_t PauseScreens(engine::Runtime& rt) { return rt.FindAllWithTag("PauseMenu").size(); }

PauseHold* Countdown(engine::Runtime& rt) { return rt.FindComponent<PauseHold>(); }

TEST(Pause, ResumingTicksFourTimesAndPlayGoesOnWhereItStopped) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    g.game().Step(20);
    ASSERT_TRUE(g.TapElement("Pause"));
    EXPECT_EQ(g.rt().time().timeScale, 0.0f);
    EXPECT_EQ(PauseScreens(g.rt()), 1u);
    const auto paused = PiecePositions(g.manager());
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(paused.empty());
    g.game().Step(120);
    EXPECT_EQ(PiecePositions(g.manager()), paused) << "nothing moves while paused";

    ASSERT_TRUE(g.TapElement("ResumeButton"));
    EXPECT_EQ(PauseScreens(g.rt()), 0u);
    ASSERT_NE(Countdown(g.rt()), nullptr);
    int ticks = 0;
    // Starts from the full time, so a tick that happens before the first look still counts.
    int lastTotal = PauseHold::kStartTime;
    const bool resumed = g.RunUntil(
        [&] {
            PauseHold* hold = Countdown(g.rt());
            // The object can outlast its destroy request for a while, so a pending request also
            // counts as the end of the countdown.
            if (!hold || hold->gameObject().destroyRequested()) return true;
            // Adds the size of the drop, not one per look: going from 3 to 1 between two looks
            // gives two ticks.
            if (hold->totalTime < lastTotal) ticks += lastTotal - hold->totalTime;
            lastTotal = hold->totalTime;
            EXPECT_EQ(g.rt().time().timeScale, 0.0f) << "the clock stands still during the countdown";
            return false;
        },
        300);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(SoundManager::instance->efxSource->clip, SoundManager::instance->countDown);
    EXPECT_EQ(g.rt().time().timeScale, 1.0f);
    EXPECT_FALSE(g.screen().isPaused);
    EXPECT_EQ(PiecePositions(g.manager()), paused) << "play goes on from where it stopped";
    g.game().Step(10);
    EXPECT_NE(PiecePositions(g.manager()), paused);
}

// A situation in which a pause request must have no effect.
struct IgnoredCase {
    const char* name;
    /// Brings the game to the moment of the pause request.
    void (*prepare)(MainScreenGame&);
    // Pause screens open before the request, and so also the number expected after it.
    std::size_t screensBefore;
};

void PrintTo(const IgnoredCase& c, std::ostream* out) { *out << c.name; }

const IgnoredCase kIgnored[] = {
    {"OnTheMenu", [](MainScreenGame&) {}, 0},
    {"WhilePaused",
     [](MainScreenGame& g) {
         // ASSERT_TRUE can only be used in a function returning void, which prepare is.
         ASSERT_TRUE(g.PressPlayAndWaitForPiece());
         // This first request does pause; the test body then sends the second one, which must not
         // open another screen.
         g.screen().pauseGamePlay(false);
     },
     1},
    {"AfterGameOver",
     [](MainScreenGame& g) {
         ASSERT_TRUE(g.PressPlayAndWaitForPiece());
         ASSERT_TRUE(g.EndGameWithScore(2));
     },
     0},
};

class IgnoredPause : public ::testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredPause, ChangesNothing) {
    MainScreenGame g;
    GetParam().prepare(g);
    // Read after prepare, because the clock may already be stopped by then, as in the paused case.
    const float scale = g.rt().time().timeScale;
    g.screen().pauseGamePlay(false);
    g.game().Step();
    EXPECT_EQ(PauseScreens(g.rt()), GetParam().screensBefore);
    EXPECT_EQ(g.rt().time().timeScale, scale);
}

INSTANTIATE_TEST_SUITE_P(Requests, IgnoredPause, ::testing::ValuesIn(kIgnored),
                         [](const ::testing::TestParamInfo<IgnoredCase>& param) { return std::string(param.param.name); });

TEST(Pause, GoingToTheBackgroundPausesARunningGameUntilThePlayerResumes) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    g.rt().SetApplicationPaused(true);
    // Coming back to the foreground must not resume by itself, so the pause is checked only after
    // the return.
    g.rt().SetApplicationPaused(false);
    g.game().Step(30);
    EXPECT_EQ(PauseScreens(g.rt()), 1u);
    EXPECT_TRUE(g.screen().isPaused);
    EXPECT_EQ(g.rt().time().timeScale, 0.0f);
}

TEST(Pause, GoingToTheBackgroundOnTheMenuPausesNothing) {
    MainScreenGame g;
    g.rt().SetApplicationPaused(true);
    g.rt().SetApplicationPaused(false);
    g.game().Step();
    EXPECT_EQ(PauseScreens(g.rt()), 0u);
    EXPECT_EQ(g.rt().time().timeScale, 1.0f);
}

TEST(Pause, BackToTheMenuAbandonsTheGameWithoutStoringAScore) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    // The reloaded screen has a Background of the same name, so only the id tells the new object
    // from the old.
    const engine::ObjectId background = g.rt().Find("Background")->id();
    // A score above zero, so that storing it by mistake would show in the preferences checked
    // below.
    g.manager().score = 40;
    ASSERT_TRUE(g.TapElement("Pause"));
    ASSERT_TRUE(g.TapElement("MenuButton"));
    // Gives the reload frames to run in before the new objects are looked up.
    g.game().Step(2);
    EXPECT_NE(g.rt().Find("Background")->id(), background) << "the main screen is reloaded";
    EXPECT_EQ(g.rt().time().timeScale, 1.0f);
    EXPECT_EQ(g.manager().score, 0);
    EXPECT_FALSE(g.manager().isGameplay);
    // Both score keys must still read 0, although the abandoned game stood at 40.
    EXPECT_EQ(g.prefs().GetInt("maxScoreKey1"), 0);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kmaxScoreKey), 0);
    EXPECT_TRUE(g.PressPlayAndWaitForPiece()) << "and a new game can start";
}

} // namespace
