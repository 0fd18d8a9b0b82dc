// The end of a game: the continue offer, the game-over panel, new bests, the level chooser, retry
// and the way back to the menu.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/game_over_menu.h"
#include "flow/screen_setup.h"
#include "hud/hud_controller.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "platform/storage/preference_store.h"
#include "services/rewarded_video_service.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using flowtest::MainScreenGame;

// An empty handle counts as not shown, so a check that something is hidden also passes when the
// object doesn't exist.
bool Shown(const engine::ObjectHandle& object) { return object && object->activeSelf(); }

struct ContinueCase {
    const char* name;
    int score;
    bool offered;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failures in place of the struct's raw bytes.
void PrintTo(const ContinueCase& c, std::ostream* out) { *out << c.name; }

// The two scores sit on either side of the limit: 10 must not bring the offer, 11 must.
const ContinueCase kContinueCases[] = {{"ElevenPoints", 11, true}, {"TenPoints", 10, false}};

class ContinueOffer : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(ContinueOffer, RunsSixSecondsAboveTenPointsOnly) {
    const ContinueCase& c = GetParam();
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(c.score));
    g.game().Step();
    GameOverMenu& screen = g.gameOver();
    EXPECT_TRUE(g.IsGameOverScreenShown());
    // Exactly one of the two panels may be up, so each case checks both.
    EXPECT_EQ(Shown(screen.continuePanel), c.offered);
    EXPECT_EQ(Shown(screen.optionsPanel), !c.offered);
    if (!c.offered) return;

    // The first number is already 5 after one frame, so the ticks show 5, 4, 3, 2, 1 and 0: six
    // seconds rather than five.
    EXPECT_EQ(screen.timer->text, "5");
    // At 60 steps a second this is 330 steps, or 5.5 s. The count has reached 0 by then, but the
    // last tick still has half a second to run.
    g.game().Step(5 * 60 + 30);
    EXPECT_TRUE(Shown(screen.continuePanel)) << "still counting after 5.5 s";
    EXPECT_EQ(screen.totalTime, 0) << "six ticks";
    // 330 and 40 steps make 370, just past the 360 that six seconds take.
    g.game().Step(40);
    EXPECT_FALSE(Shown(screen.continuePanel)) << "over after 6 s";
    EXPECT_TRUE(Shown(screen.optionsPanel));
    EXPECT_EQ(screen.timer->text, "0");
}

// The generator turns the case name into part of the test's name, so the names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scores, ContinueOffer, ::testing::ValuesIn(kContinueCases),
                         [](const ::testing::TestParamInfo<ContinueCase>& param) { return std::string(param.param.name); });

TEST(GameOver, AContinueIsOfferedOncePerVisitOfTheMainScreen) {
    // Declared before the game, this attaches its service before the game is built and detaches it
    // after the game is destroyed, so the registered pointer stays valid for the game's whole
    // life. The destructor also runs when an ASSERT leaves the test early.
    struct NoVideoService {
        NoRewardedVideo none;
        NoVideoService() { RewardedVideoService::Attach(&none); }
        ~NoVideoService() { RewardedVideoService::Attach(nullptr); }
    } noVideo;
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(11));
    g.game().Step(2);
    ASSERT_TRUE(Shown(g.gameOver().continuePanel));
    // Without a video service the continue button ends the offer at once.
    ASSERT_TRUE(g.TapElement("VideoButton"));
    EXPECT_FALSE(Shown(g.gameOver().continuePanel));
    ASSERT_TRUE(g.WaitForGameOverPanel());

    // The second game ends with the same score in the same visit, so the spent offer is the only
    // reason for the panel to come straight up.
    ASSERT_TRUE(g.TapElement("RetryButton"));
    ASSERT_TRUE(g.WaitForLandedPiece());
    ASSERT_TRUE(g.EndGameWithScore(11));
    g.game().Step(2);
    EXPECT_FALSE(Shown(g.gameOver().continuePanel));
    EXPECT_TRUE(Shown(g.gameOver().optionsPanel));
}

// A game that earns no offer must not use up the visit's only one: 10 points go straight to the
// panel, and 25 points after a retry still bring the offer.
TEST(GameOver, AnOfferAfterAGameWithoutOneShowsOnItsOwnAndItsNoThanksLeadsToThePanel) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(10)) << "no offer for ten points";
    ASSERT_TRUE(g.WaitForGameOverPanel());
    ASSERT_TRUE(g.TapElement("RetryButton"));
    ASSERT_TRUE(g.WaitForLandedPiece());
    GameOverMenu& screen = g.gameOver();
    // The old panel has to be gone before the second game ends, or it would lie over the offer and
    // could take the tap meant for "No thanks".
    EXPECT_FALSE(Shown(screen.optionsPanel)) << "the retry puts the whole panel away";
    EXPECT_FALSE(Shown(screen.gameOverText));

    ASSERT_TRUE(g.EndGameWithScore(25));
    g.game().Step(2);
    ASSERT_TRUE(Shown(screen.continuePanel)) << "the offer this visit has not made yet";
    EXPECT_FALSE(Shown(screen.optionsPanel)) << "nothing of the last panel over the offer";
    EXPECT_FALSE(Shown(screen.gameOverText));

    ASSERT_TRUE(g.TapElement("NoThanksButton"));
    EXPECT_FALSE(screen.startCountdown) << "the tap reached the offer";
    EXPECT_FALSE(Shown(screen.continuePanel));
    EXPECT_TRUE(Shown(screen.optionsPanel));
    EXPECT_TRUE(g.manager().gameOver) << "declining the offer shows the result; the retry is the panel's";
}

struct VibrationCase {
    const char* name;
    // The preference works in reverse: 0 lets the phone vibrate and 1 switches it off.
    int vibratePreference;
    int score;
    bool buzzes;
};

void PrintTo(const VibrationCase& c, std::ostream* out) { *out << c.name; }

// 5 points lead straight to the panel, while 20 bring the offer first and so show that the
// vibration waits for the panel.
const VibrationCase kVibrationCases[] = {
    {"PanelAtOnce", 0, 5, true},
    {"PanelAfterTheOffer", 0, 20, true},
    {"SwitchedOff", 1, 5, false},
};

class GameOverVibration : public ::testing::TestWithParam<VibrationCase> {};

TEST_P(GameOverVibration, IsThreeShortPulsesAPlayerCanTellApart) {
    const VibrationCase& c = GetParam();
    // The preference is written before the game boots, so the game starts with it already stored.
    MainScreenGame g({.beforeBoot = [&c](platform::PreferenceStore& prefs) {
        prefs.SetInt(ConstVars::kVibratePreference, c.vibratePreference);
    }});
    // The counters exist only on the null device, so any other implementation ends the test here.
    auto* device = dynamic_cast<platform::NullDeviceServices*>(platform::PlatformServices::Current().device);
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    // Single buzzes are compared with this baseline, so any from before the game's end don't count
    // against it.
    const int buzzesBefore = device->vibrations;
    ASSERT_TRUE(g.EndGameWithScore(c.score));
    g.game().Step(2);
    // Only the 20-point case gets here. The offer has to be declined before the panel and its
    // vibration can come.
    if (Shown(g.gameOver().continuePanel)) {
        EXPECT_TRUE(device->vibrationPatterns.empty()) << "not while the offer runs";
        ASSERT_TRUE(g.TapElement("NoThanksButton"));
    }
    ASSERT_TRUE(g.WaitForGameOverPanel());
    // Single buzzes and patterns are recorded apart. The three pulses must arrive as one pattern,
    // leaving the single count as it was.
    EXPECT_EQ(device->vibrations, buzzesBefore) << "no buzzes in the same instant";
    if (!c.buzzes) {
        EXPECT_TRUE(device->vibrationPatterns.empty());
        return;
    }
    ASSERT_EQ(device->vibrationPatterns.size(), 1u);
    const std::vector<int>& pattern = device->vibrationPatterns.front();
    ASSERT_EQ(pattern.size(), 5u) << "pulse, gap, pulse, gap, pulse";
    // Even entries (0, 2, 4) are pulses and odd ones (1, 3) are the gaps between them, all in
    // milliseconds.
    for (std::size_t i = 0; i < pattern.size(); i += 2) EXPECT_EQ(pattern[i], GameOverMenu::kVibrationMilliseconds);
    // Shorter gaps than this blur into one long buzz on a phone's motor.
    for (std::size_t i = 1; i < pattern.size(); i += 2) EXPECT_GE(pattern[i], 80);
}

INSTANTIATE_TEST_SUITE_P(Preferences, GameOverVibration, ::testing::ValuesIn(kVibrationCases),
                         [](const ::testing::TestParamInfo<VibrationCase>& param) { return std::string(param.param.name); });

TEST(GameOver, TheFirstScoreIsANewBestAndAnEqualOneIsNot) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(6));
    g.game().Step(2);
    GameOverMenu& screen = g.gameOver();
    EXPECT_TRUE(Shown(screen.newText));
    EXPECT_TRUE(Shown(screen.trophy));
    EXPECT_NE(g.rt().Find("Confetti"), nullptr);
    EXPECT_EQ(g.prefs().GetInt("maxScoreKey1"), 6);
    // Despite its name this key holds the sum of all scores, not the best one: it reads 6 here and
    // 12 after the second game, while maxScoreKey1 stays at 6.
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kmaxScoreKey), 6);

    ASSERT_TRUE(g.WaitForGameOverPanel());
    ASSERT_TRUE(g.TapElement("RetryButton"));
    EXPECT_EQ(g.rt().Find("Confetti"), nullptr) << "the retry puts the celebration away";
    ASSERT_TRUE(g.WaitForLandedPiece());
    // The same score again separates "greater than" from "at least": the best must be beaten, not
    // just matched.
    ASSERT_TRUE(g.EndGameWithScore(6));
    g.game().Step(2);
    EXPECT_FALSE(Shown(screen.newText)) << "a tie keeps the old best";
    EXPECT_FALSE(Shown(screen.trophy));
    HudController* hud = g.rt().Find("HUD")->GetComponent<HudController>();
    EXPECT_TRUE(hud->bestScore->enabled);
    EXPECT_EQ(hud->bestScoreText->text, "Best: 6");
    EXPECT_EQ(g.prefs().GetInt("maxScoreKey1"), 6);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kmaxScoreKey), 12) << "the total grows with every game";
}

// A case presses `arrow` as often as `presses` says, starting from basic, and expects to land on
// `level` with the text in `needs`.
struct LockedCase {
    const char* name;
    const char* arrow;
    int presses;
    int level;
    const char* needs;
};

void PrintTo(const LockedCase& c, std::ostream* out) { *out << c.name; }

// The modes form a ring in the order 4, 1, 2, 3. From basic (1), two presses to the left go
// through 4 to 3, and one to the right goes to 2.
const LockedCase kLockedCases[] = {
    {"Master", "LeftArrow", 2, 3, "Score 100 in Pro"},
    {"Pro", "RightArrow", 1, 2, "Score 150 in Basic"},
};

class LockedLevel : public ::testing::TestWithParam<LockedCase> {};

TEST_P(LockedLevel, ShowsWhatItNeedsInRedAndRefusesTheRetry) {
    const LockedCase& c = GetParam();
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(3));
    ASSERT_TRUE(g.WaitForGameOverPanel());
    for (int i = 0; i < c.presses; ++i) ASSERT_TRUE(g.TapElement(c.arrow));
    // Browsing to a locked mode still selects and stores it; the lock only holds back the retry.
    EXPECT_EQ(g.manager().level, c.level);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevelPlayed), c.level);
    engine::UIText* line = g.gameOver().levelLockedText.get();
    EXPECT_EQ(line->text, c.needs);
    EXPECT_EQ(line->color, GameOverMenu::kLockedColor);

    ASSERT_TRUE(g.TapElement("RetryButton"));
    // Half a second gives a wrongly accepted retry time to show.
    g.game().Step(30);
    EXPECT_TRUE(g.manager().gameOver) << "no game starts in a locked mode";
    EXPECT_TRUE(g.IsGameOverScreenShown());
}

INSTANTIATE_TEST_SUITE_P(Modes, LockedLevel, ::testing::ValuesIn(kLockedCases),
                         [](const ::testing::TestParamInfo<LockedCase>& param) { return std::string(param.param.name); });

// The unlock belongs to the game that ended, whatever the player does on the panel before its
// popups come: a retry or a change of mode during the entrance must neither lose nor grant one.
struct UnlockCase {
    // `level` and `score` describe the game that ended, `during` is the tap made while the panel
    // comes in, and the last two fields are the unlock preferences expected afterwards.
    const char* name;
    int level;
    bool proOpen;
    int score;
    enum class During { Retry, RightArrow } during;
    int proUnlocked;
    int masterUnlocked;
};

void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.name; }

// Each score would give another result if the mode chosen on the panel were judged instead. 120 in
// basic is short of the 150 that opens Pro but above the 100 asked for in Pro; 200 in apprentice
// would be enough for basic's 150 yet must unlock nothing.
const UnlockCase kUnlockCases[] = {
    {"BasicAt150ThenAQuickRetry", 1, false, 150, UnlockCase::During::Retry, 1, 0},
    {"BasicAt120ThenTheArrowToPro", 1, false, 120, UnlockCase::During::RightArrow, 0, 0},
    {"ProAt100ThenTheArrowToMaster", 2, true, 100, UnlockCase::During::RightArrow, 1, 1},
    {"ApprenticeAt200ThenTheArrowToBasic", 4, false, 200, UnlockCase::During::RightArrow, 0, 0},
};

class ModeUnlock : public ::testing::TestWithParam<UnlockCase> {};

// Plays one game to use up the offer and a second one that decides the unlock, then taps during
// the entrance and reads the stored unlocks.
TEST_P(ModeUnlock, IsDecidedByTheGameThatEnded) {
    const UnlockCase& c = GetParam();
    MainScreenGame g({.beforeBoot = [&c](platform::PreferenceStore& prefs) {
        prefs.SetInt(ConstVars::kLevelPlayed, c.level);
        // Pro has to be open already for the case that plays in it, since a retry in a locked mode
        // is refused.
        if (c.proOpen) prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
    }});
    // A first game of the visit, its offer declined, opens the retry for the rest of the visit.
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    // 20 is enough for the offer but far below the 100 and 150 that unlock a mode, so this game
    // can't affect the result.
    ASSERT_TRUE(g.EndGameWithScore(20));
    g.game().Step(2);
    ASSERT_TRUE(g.TapElement("NoThanksButton"));
    ASSERT_TRUE(g.WaitForGameOverPanel());
    ASSERT_TRUE(g.TapElement("RetryButton"));
    ASSERT_TRUE(g.WaitForLandedPiece());
    ASSERT_EQ(g.manager().level, c.level);

    ASSERT_TRUE(g.EndGameWithScore(c.score));
    // Half a second into the entrance: the panel has grown, its popups have not come yet.
    g.game().Step(30);
    ASSERT_TRUE(g.TapElement(c.during == UnlockCase::During::Retry ? "RetryButton" : "RightArrow"));
    if (c.during == UnlockCase::During::Retry) {
        ASSERT_FALSE(g.manager().gameOver) << "the retry was taken";
    }
    // Another second runs past the moment when the popups would have come, so an unlock that is
    // late, lost or wrongly granted shows in the preferences.
    g.game().Step(60);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevel2Unlocked), c.proUnlocked);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevel3Unlocked), c.masterUnlocked);
}

INSTANTIATE_TEST_SUITE_P(Games, ModeUnlock, ::testing::ValuesIn(kUnlockCases),
                         [](const ::testing::TestParamInfo<UnlockCase>& param) { return std::string(param.param.name); });

TEST(GameOver, RetryIsRefusedUntilThePanelHasComeIn) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(2));
    // The handler is called directly, with no tap and no wait, so the refusal has to come from the
    // handler itself and not from a button that can't be reached yet.
    g.gameOver().OnRetryClick();
    g.game().Step(5);
    EXPECT_TRUE(g.manager().gameOver);
    EXPECT_FALSE(g.gameOver().hasFinishedDisplay);
}

TEST(GameOver, RetryStartsANewGameAtOnceOnTheSameScreen) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    // The id tells a kept object from a rebuilt one: a reloaded screen has a Background too, but
    // with another id.
    const engine::ObjectId background = g.rt().Find("Background")->id();
    ASSERT_TRUE(g.EndGameWithScore(4));
    ASSERT_TRUE(g.WaitForGameOverPanel());
    ASSERT_TRUE(g.TapElement("LeftArrow")) << "another mode: apprentice";

    ASSERT_TRUE(g.TapElement("RetryButton"));
    // The new game's state is checked right after the tap, with no extra steps in between.
    EXPECT_FALSE(g.manager().gameOver);
    EXPECT_TRUE(g.manager().isGameplay);
    EXPECT_EQ(g.manager().score, 0);
    EXPECT_FALSE(g.IsGameOverScreenShown());
    EXPECT_EQ(g.rt().Find("Background")->id(), background) << "a retry keeps the main screen";
    EXPECT_EQ(g.manager().level, 4);
    ASSERT_TRUE(g.WaitForLandedPiece()) << "throwing goes on";
    ASSERT_TRUE(g.EndGameWithScore(9));
    // The best score goes under the key of the mode that was played, here 4, although the visit
    // began in basic.
    EXPECT_EQ(g.prefs().GetInt("maxScoreKey4"), 9);
}

TEST(GameOver, BackToTheMenuReloadsTheMainScreen) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    const engine::ObjectId background = g.rt().Find("Background")->id();
    ASSERT_TRUE(g.EndGameWithScore(4));
    ASSERT_TRUE(g.WaitForGameOverPanel());
    ASSERT_TRUE(g.TapElement("BackButton"));
    // The screen is given two steps to reload before its objects are looked up again.
    g.game().Step(2);
    ASSERT_NE(g.rt().Find("Background"), nullptr);
    EXPECT_NE(g.rt().Find("Background")->id(), background);
    EXPECT_FALSE(g.manager().isGameplay);
    EXPECT_FALSE(g.screen().isGamePlay);
    EXPECT_TRUE(g.rt().FindWithTag("MainMenu")->GetComponent<engine::Canvas>()->enabled);
    // The counterpart to the once-per-visit rule: loading the main screen again resets it, while a
    // retry does not.
    EXPECT_TRUE(g.gameOver().FirstRetry()) << "a new visit may offer a continue again";
}

TEST(GameOver, TheBackKeyLeavesTheGameOverScreenForTheMenu) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    const engine::ObjectId background = g.rt().Find("Background")->id();
    ASSERT_TRUE(g.EndGameWithScore(1));
    ASSERT_TRUE(g.WaitForGameOverPanel());
    // The back key has to do the same as the panel's back button, so a new Background id is the
    // proof here too.
    g.game().Back();
    g.game().Step(2);
    EXPECT_NE(g.rt().Find("Background")->id(), background);
}

TEST(GameOver, TwoWrongPiecesAtOnceEndTheGameOnce) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    g.manager().score = 5;
    // Both calls come with no step between them, like two wrong pieces landing in one frame. If
    // the second one counted, the total would be 10 instead of 5.
    g.screen().TriggerGameOver(false);
    g.screen().TriggerGameOver(false);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kmaxScoreKey), 5);
}

} // namespace
