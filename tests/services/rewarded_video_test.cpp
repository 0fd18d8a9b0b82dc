// The rewarded videos as the player meets them: the house video over the game with its skip and
// close buttons, the gift dumpster's coin video and the continue after a game over, all on the
// headless video clock.

#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_text.h"
#include "flow/game_over_menu.h"
#include "flow/screen_setup.h"
#include "platform/storage/preference_store.h"
#include "progression/gift_dumpster.h"
#include "progression/timed_gift_controller.h"
#include "services/house_video_ad_service.h"
#include "services/house_video_screen.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

namespace {

using flowtest::MainScreenGame;

// Turns seconds into counts for Step and RunUntil, which work in frames.
constexpr int kFramesPerSecond = 60;

// False for an empty handle as well as for an object that is hidden itself or lies under a hidden
// parent.
bool Shown(const engine::ObjectHandle& object) { return object && object->activeInHierarchy(); }

// Null while no video is open, which tests use both to see that one started and to see that it
// closed.
HouseVideoScreen* HouseVideo(MainScreenGame& g) {
    engine::GameObject* screen = g.rt().Find(kHouseVideoPrefab);
    return screen ? screen->GetComponent<HouseVideoScreen>() : nullptr;
}

enum class Viewer { WatchesToTheEnd, Skips };

/// Plays the open house video the way the player chooses; false when its button never came.
bool Answer(MainScreenGame& g, Viewer viewer) {
    // Fetched once and used while waiting, so the video screen must stay open until its button is
    // tapped.
    HouseVideoScreen* video = HouseVideo(g);
    if (!video) return false;
    if (viewer == Viewer::Skips) {
        // The skip button is due after five seconds; six leave a margin without waiting for the
        // end of the video.
        if (!g.RunUntil([&] { return Shown(video->skipButton); }, 6 * kFramesPerSecond)) return false;
        return g.TapElement("HouseVideoSkipButton");
    }
    // Nothing is tapped while the video runs, so the close button can only come from reaching the
    // end, with two minutes as the limit.
    if (!g.RunUntil([&] { return Shown(video->closeButton); }, 120 * kFramesPerSecond)) return false;
    return g.TapElement("HouseVideoCloseButton");
}

MainScreenGame::Options WithCoins(int coins) {
    MainScreenGame::Options options;
    // Runs before the game boots, so the game starts from these values. The coin count is captured
    // by value because the callback is called after this function has returned.
    options.beforeBoot = [coins](platform::PreferenceStore& prefs) {
        prefs.SetInt("firstBonusPopup", 1);
        prefs.SetFloat(TimedGiftController::kGiftTimerKey, 900.0f);
        prefs.SetString(TimedGiftController::kDateKey, "2027-01-01T00:00:00Z");
        prefs.SetInt("ownedCoins", coins);
    };
    return options;
}

// Waits for the gift controller to exist, then calls the button's handler directly rather than
// tapping it. A wait that runs out is not reported here; callers see a null screen if the dumpster
// did not open.
GiftDumpster* OpenGiftScreen(MainScreenGame& g) {
    g.RunUntil([&] { return TimedGiftController::Find(g.rt()) != nullptr; }, 120);
    g.game().Step(6);
    g.screen().giftButtonPressed();
    g.game().Step(2);
    engine::GameObject* screen = g.rt().Find("GiftDumpster");
    return screen ? screen->GetComponent<GiftDumpster>() : nullptr;
}

TEST(HouseVideo, TheSkipButtonComesAfterFiveSecondsAndTheCloseButtonOnlyAtTheEnd) {
    MainScreenGame g(WithCoins(0));
    ASSERT_NE(OpenGiftScreen(g), nullptr);
    ASSERT_TRUE(g.TapElement("CoinVideoButton"));
    HouseVideoScreen* video = HouseVideo(g);
    ASSERT_NE(video, nullptr) << "the player's tap starts the video";
    // 4 × 60 + 50 is 290 frames, about 4.83 seconds; the 15 further frames below make 305, about
    // 5.08 seconds, so the two checks stand on either side of the five-second mark.
    g.game().Step(4 * kFramesPerSecond + 50);
    EXPECT_FALSE(Shown(video->skipButton)) << "under 5 s";
    // A hidden button must not answer a tap, or the video could be left early.
    EXPECT_FALSE(g.TapElement("HouseVideoSkipButton"));
    g.game().Step(15);
    EXPECT_TRUE(Shown(video->skipButton)) << "past 5 s";
    EXPECT_FALSE(Shown(video->closeButton));
    ASSERT_TRUE(g.RunUntil([&] { return Shown(video->closeButton); }, 120 * kFramesPerSecond));
    EXPECT_FALSE(Shown(video->skipButton)) << "at the end only the close button";
}

TEST(HouseVideo, NoVideoStartsUntilThePlayerAsks) {
    MainScreenGame g(WithCoins(0));
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    // 11 is just above the 10 points from which a continue is offered, so the offer does appear
    // and is left alone.
    ASSERT_TRUE(g.EndGameWithScore(11));
    // 420 frames, long enough for the offer to run out by itself.
    g.game().Step(7 * kFramesPerSecond);
    EXPECT_EQ(HouseVideo(g), nullptr) << "the continue offer ran out untouched";
    EXPECT_TRUE(g.WaitForGameOverPanel());
}

struct VideoCoinCase {
    const char* name;
    Viewer viewer;
    int coinsAfter;
    bool bonusShown;
};

void PrintTo(const VideoCoinCase& c, std::ostream* out) { *out << c.name; }

class CoinVideo : public testing::TestWithParam<VideoCoinCase> {};

// From 95 coins, watching to the end gives 95 + 10 = 105 and shows the bonus, while skipping
// leaves 95 and shows none. The stored coins and the number on the screen must agree.
TEST_P(CoinVideo, PaysTenOnlyWhenWatchedAndCountsEitherWay) {
    const VideoCoinCase& c = GetParam();
    MainScreenGame g(WithCoins(95));
    GiftDumpster* screen = OpenGiftScreen(g);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(g.TapElement("CoinVideoButton"));
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kCoinAdsPlayed), 1) << "counted when it starts";
    ASSERT_TRUE(Answer(g, c.viewer));
    // The tap on the video's button takes effect on the screen behind it within this one frame.
    g.game().Step();
    EXPECT_EQ(HouseVideo(g), nullptr) << "the video screen closed";
    EXPECT_EQ(g.prefs().GetInt("ownedCoins"), c.coinsAfter);
    EXPECT_EQ(screen->coinNumber->text, std::to_string(c.coinsAfter));
    // Still 1 after the answer: finishing or skipping does not count the same video again.
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kCoinAdsPlayed), 1);
    engine::GameObject* bonus = g.rt().Find("GiftCoinBonus");
    EXPECT_EQ(bonus != nullptr, c.bonusShown);
    if (bonus) {
        EXPECT_EQ(bonus->GetComponentInChildren<engine::UIText>()->text, "+10");
    }
}

INSTANTIATE_TEST_SUITE_P(Viewers, CoinVideo,
                         testing::Values(VideoCoinCase{"Watched", Viewer::WatchesToTheEnd, 105, true},
                                         VideoCoinCase{"Skipped", Viewer::Skips, 95, false}),
                         [](const testing::TestParamInfo<VideoCoinCase>& p) { return std::string(p.param.name); });

/// Loses a game above 10 points and takes the continue; false when no video opened.
bool TakeTheContinue(MainScreenGame& g) {
    if (!g.PressPlayAndWaitForPiece() || !g.EndGameWithScore(23)) return false;
    // The continue panel needs a moment after the game ends before it can be tapped.
    g.game().Step(2);
    if (!Shown(g.gameOver().continuePanel)) return false;
    // The tap must come first, since it opens the video that the second half looks for. A video
    // that closes at once also gives false here.
    return g.TapElement("VideoButton") && HouseVideo(g) != nullptr;
}

TEST(ContinueVideo, AWatchedOneResumesTheGameAfterTheCountdownWithTimeFrozenUntilThen) {
    MainScreenGame g(WithCoins(0));
    ASSERT_TRUE(TakeTheContinue(g));
    EXPECT_FALSE(Shown(g.gameOver().continuePanel));
    EXPECT_FALSE(Shown(g.gameOver().optionsPanel)) << "nothing of the game-over screen under the video";
    ASSERT_TRUE(Answer(g, Viewer::WatchesToTheEnd));
    EXPECT_FALSE(g.manager().gameOver);
    EXPECT_EQ(g.manager().score, 23) << "the same game goes on";
    // The PauseHold object exists for as long as the countdown holds the game, so its presence
    // marks the frozen stretch.
    ASSERT_NE(g.rt().Find("PauseHold"), nullptr);
    const double gameTime = g.rt().time().time;
    int frozenFrames = 0;
    // The limit of 600 frames makes a countdown that never ends fail the check below the loop
    // instead of hanging the test.
    while (g.rt().Find("PauseHold") && frozenFrames < 10 * kFramesPerSecond) {
        EXPECT_EQ(g.rt().time().timeScale, 0.0f);
        g.game().Step();
        ++frozenFrames;
    }
    EXPECT_EQ(g.rt().Find("PauseHold"), nullptr);
    EXPECT_GT(frozenFrames, kFramesPerSecond) << "the countdown runs 4, 3, 2, 1";
    // Exact equality of doubles is right here, because a time scale of zero adds exactly nothing
    // each frame.
    EXPECT_EQ(g.rt().time().time, gameTime) << "no game time passed under the countdown";
    EXPECT_EQ(g.rt().time().timeScale, 1.0f);
    // Game time must move again once the hold is gone; a scale of 1 alone would not show that.
    g.game().Step(30);
    EXPECT_GT(g.rt().time().time, gameTime);
    EXPECT_FALSE(Shown(g.gameOver().optionsPanel));
    EXPECT_TRUE(g.WaitForLandedPiece()) << "the thrower throws again";
}

struct UnwatchedCase {
    const char* name;
    /// Empty: the player skips the video; else the video the service plays, which cannot be read.
    const char* video;
};

void PrintTo(const UnwatchedCase& c, std::ostream* out) { *out << c.name; }

class UnwatchedContinue : public testing::TestWithParam<UnwatchedCase> {};

// Both ways of not earning the continue must lead to the same place: the game stays over, no
// countdown starts, and the panel takes taps.
TEST_P(UnwatchedContinue, ShowsTheGameOverPanelAndDoesNotResume) {
    const UnwatchedCase& c = GetParam();
    MainScreenGame g(WithCoins(0));
    // Declared after the game whose runtime it uses, so it is destroyed before that runtime.
    HouseVideoAdService broken(g.rt(), {"test", "rewardedVideo", {c.video}});
    // Attaches the service for this test and detaches it at scope end. Being declared after the
    // service, it is destroyed first, so the game is not left with a pointer to a dead service.
    // With null it touches nothing, and the service already in place plays the video.
    struct Attached {
        explicit Attached(RewardedVideoService* service) : on(service != nullptr) { if (on) RewardedVideoService::Attach(service); }
        ~Attached() { if (on) RewardedVideoService::Attach(nullptr); }
        bool on;
    } attached(*c.video ? &broken : nullptr);
    // Only required to be true for the skipped case: a video that cannot be read may have closed
    // before the function looks for it.
    const bool opened = TakeTheContinue(g);
    if (*c.video) {
        g.game().Step(2);
        EXPECT_EQ(HouseVideo(g), nullptr) << "a video that cannot be read closes at once";
    } else {
        ASSERT_TRUE(opened);
        ASSERT_TRUE(Answer(g, Viewer::Skips));
    }
    EXPECT_TRUE(g.WaitForGameOverPanel()) << "never an empty screen";
    EXPECT_TRUE(g.IsGameOverScreenShown());
    EXPECT_TRUE(g.manager().gameOver);
    EXPECT_EQ(g.rt().Find("PauseHold"), nullptr);
    EXPECT_TRUE(g.TapElement("RetryButton")) << "the panel answers";
}

INSTANTIATE_TEST_SUITE_P(Ends, UnwatchedContinue,
                         testing::Values(UnwatchedCase{"Skipped", ""}, UnwatchedCase{"Failed", "Video/missing.webm"}),
                         [](const testing::TestParamInfo<UnwatchedCase>& p) { return std::string(p.param.name); });

// Entries of the video list that are not strings or are empty are dropped, so of the three only
// the first remains. A document without the section, or one that is not JSON, gives an empty list
// rather than an error.
TEST(HouseVideoSettings, ComeFromTheSettingsDocument) {
    const auto s = HouseVideoAdService::FromSettingsDocument(
        R"({"videoAds": {"gameId": "g1", "placement": "rewardedVideo", "videos": ["Video/a.webm", 3, ""]}})");
    EXPECT_EQ(s.gameId, "g1");
    EXPECT_EQ(s.placement, "rewardedVideo");
    EXPECT_EQ(s.videos, std::vector<std::string>{"Video/a.webm"});
    EXPECT_TRUE(HouseVideoAdService::FromSettingsDocument("{\"timeService\": \"x\"}").videos.empty());
    EXPECT_TRUE(HouseVideoAdService::FromSettingsDocument("not json").videos.empty());
}

} // namespace
