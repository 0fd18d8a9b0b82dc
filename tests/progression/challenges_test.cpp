// The challenge levels as a player meets them: the panel on the menu, paging, playing a level,
// winning or losing it, the progress kept between attempts, and the prize.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_text.h"
#include "flow/game_over_menu.h"
#include "flow/screen_setup.h"
#include "thrower/dino_controller.h"
#include "hud/hud_controller.h"
#include "platform/storage/preference_store.h"
#include "progression/achievement_singleton_manager.h"
#include "progression/coin_popup_controller.h"
#include "progression/custom_toggle.h"
#include "progression/objectives_panel.h"
#include "progression/reward_popup.h"
#include "tests/progression/challenge_game.h"
#include "tests/progression/reward_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using progressiontest::ChallengeGame;
using progressiontest::Level;
using Kind = HudController::ObjectiveTypes;

// The level models and the test table hold the kind as a plain int, so the enum is converted here.
// KindCases also does arithmetic on the result.
constexpr int K(Kind kind) { return static_cast<int>(kind); }

// Level n asks for 10 * n points, from 10 for the first to 100 for the last. The -1 means no
// costume as prize, and the 10 after it is the coins paid instead.
std::vector<ObjectiveModel> TenLevels() {
    std::vector<ObjectiveModel> levels;
    for (int n = 1; n <= 10; ++n) levels.push_back(Level(n, 1, -1, 10, {{"obj_score", K(Kind::score), 10 * n}}));
    return levels;
}

// Progress has two lives here: the counters belong to one attempt, the done marks to the level.
// The test completes two objectives, loses, and then wins the second attempt with the metal
// counter alone, which can only work if the stored marks are taken into account.
TEST(Challenges, LosingKeepsTheObjectivesDoneAndTheNextAttemptNeedsOnlyTheRest) {
    ChallengeGame c;
    c.UseLevels({Level(1, 1, -1, 30,
                       {{"obj_organic", K(Kind::organic), 3}, {"obj_glass", K(Kind::glass), 3}, {"obj_metal", K(Kind::metal), 3}})});
    ASSERT_TRUE(c.OpenChallenges());
    ASSERT_TRUE(c.Play());
    // The counters are written directly instead of throwing pieces. The running game checks them
    // in its own frames, so frames must be stepped before the result can be seen.
    c.manager().organicCounter = 3;
    c.manager().glassCounter = 3;
    c.fixture().Step(2);
    EXPECT_FALSE(c.manager().gameOver) << "two of three do not win";
    ASSERT_TRUE(c.g().LoseWithWrongPiece());
    c.fixture().Step(2);
    EXPECT_TRUE(c.g().gameOver().objectivesPanel->activeSelf());
    // RowsOn joins the numbers of the rows marked as done, so "1-2" means organic and glass but
    // not metal.
    EXPECT_EQ(ChallengeGame::RowsOn(c.resultPanel()), "1-2");
    EXPECT_EQ(c.StoredProgress(1), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(c.g().prefs().GetInt(ConstVars::kmaxScoreKey), 0) << "a challenge adds nothing to the total";

    // The result's button retries the level; the counts start again, the stored progress stays.
    ASSERT_TRUE(c.g().TapElement("NextObjectiveButton"));
    // A landed piece shows that the second attempt is really running. Writing metalCounter before
    // that could be undone by the reset at the start of the game.
    ASSERT_TRUE(c.g().WaitForLandedPiece());
    EXPECT_EQ(c.manager().organicCounter, 0);
    c.manager().metalCounter = 3;
    ASSERT_TRUE(c.WaitForGameOver(10));
    EXPECT_TRUE(c.g().gameOver().isObjectivesCompleted) << "won with the third alone";
    EXPECT_EQ(c.StoredProgress(1), (std::vector<int>{1, 1, 1}));
}

// A level is won when all three marks are set, so the two missing objectives must count as done.
// They are stored as 1 as soon as the panel opens, before any play, which leaves {0, 1, 1} and
// only the score to reach.
TEST(Challenges, ALevelWithoutSecondAndThirdObjectivesIsWonWithTheFirst) {
    ChallengeGame c;
    c.UseLevels({Level(1, 4, -1, 20, {{"obj_score", K(Kind::score), 5}})});
    ASSERT_TRUE(c.OpenChallenges());
    EXPECT_FALSE(c.menuPanel().objectives[1]->gameObject().activeSelf());
    EXPECT_FALSE(c.menuPanel().objectives[2]->gameObject().activeSelf());
    EXPECT_EQ(c.StoredProgress(1), (std::vector<int>{0, 1, 1})) << "absent objectives are stored as done";
    ASSERT_TRUE(c.Play());
    c.manager().score = 5;
    ASSERT_TRUE(c.WaitForGameOver(5));
    EXPECT_TRUE(c.g().gameOver().isObjectivesCompleted);
}

// The position counts from 0 and the title from 1, so position 9 reads "Challenge #10". Wrapping
// works in one direction: right from the last level leads to the first, while left from the first
// stays put.
TEST(ChallengePanel, PagingWrapsAtTheEndAndTheFirstPositionHasNoWayLeft) {
    ChallengeGame c;
    c.UseLevels(TenLevels());
    ASSERT_TRUE(c.OpenChallenges());
    ObjectivesPanel& panel = c.menuPanel();
    EXPECT_EQ(panel.title->text, "Challenge #1");
    EXPECT_FALSE(panel.leftArrow->activeSelf());
    // The arrow is hidden at this position and cannot be tapped, so the handler is called directly
    // to show that it checks the position itself.
    panel.LeftButtonPressed();
    EXPECT_EQ(panel.position(), 0) << "paging left at the first position does nothing";

    // Nine taps lead from position 0 to position 9. The page shown is written to the preferences
    // too, so the menu can open there again.
    for (int i = 1; i < 10; ++i) ASSERT_TRUE(c.g().TapElement("ChallengeRightArrow"));
    EXPECT_EQ(panel.title->text, "Challenge #10");
    EXPECT_TRUE(panel.leftArrow->activeSelf());
    EXPECT_EQ(c.g().prefs().GetInt(ObjectivesPanel::kObjectiveLevelKey), 9);
    ASSERT_TRUE(c.g().TapElement("ChallengeRightArrow"));
    EXPECT_EQ(panel.title->text, "Challenge #1") << "after the last comes the first";
    EXPECT_EQ(c.g().prefs().GetInt(ObjectivesPanel::kObjectiveLevelKey), 0);
    EXPECT_FALSE(panel.leftArrow->activeSelf());
}

struct SwipeCase {
    const char* name;
    // Signed horizontal distance in pixels, negative for a swipe to the left.
    float across;
    // The position expected after a swipe that began on position 1.
    int position;
};

// GoogleTest calls this to describe the parameter in its output. Without it the struct would be
// printed as raw bytes.
void PrintTo(const SwipeCase& c, std::ostream* out) { *out << c.name; }

// From the second level: a swipe to the left turns to the next page, one to the right back.
const SwipeCase kSwipeCases[] = {
    {"Left50", -50.0f, 1}, {"Left51", -51.0f, 2}, {"Right50", 50.0f, 1}, {"Right51", 51.0f, 0},
};

class ChallengeSwipe : public ::testing::TestWithParam<SwipeCase> {};

// The limit is exclusive: 50 pixels leave the page alone and 51 turn it. Starting on the second of
// ten levels leaves a page on both sides, so neither the missing way left nor the wrap at the end
// can hide a wrong result.
TEST_P(ChallengeSwipe, TurnsAPageOnlyBeyondFiftyPixels) {
    const SwipeCase& s = GetParam();
    // The position has to be in the preferences before the game boots, so that the panel finds it
    // there when it opens.
    ChallengeGame c({.beforeBoot = [](platform::PreferenceStore& prefs) { prefs.SetInt(ObjectivesPanel::kObjectiveLevelKey, 1); }});
    c.UseLevels(TenLevels());
    ASSERT_TRUE(c.OpenChallenges());
    ASSERT_EQ(c.menuPanel().position(), 1);
    // Across the empty middle of the panel, clear of its buttons; the drift up and down is ignored.
    const engine::Vector2 from{540.0f, 880.0f};
    // For "Left51" the finger goes from x 540 to 489 while y drifts from 880 to 910.
    c.fixture().Swipe(from, from + engine::Vector2{s.across, 30.0f}, 6);
    EXPECT_EQ(c.menuPanel().position(), s.position);
}

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Distances, ChallengeSwipe, ::testing::ValuesIn(kSwipeCases),
                         [](const ::testing::TestParamInfo<SwipeCase>& param) { return std::string(param.param.name); });

// With ten levels the valid positions are 0 to 9, so a stored 99 has no level to show, as could
// happen after the list became shorter. The panel falls back to the first level and overwrites the
// preference, so the bad value does not come back on the next opening.
TEST(ChallengePanel, AStoredPositionBeyondTheListShowsTheFirstLevelAndStoresZero) {
    ChallengeGame c({.beforeBoot = [](platform::PreferenceStore& prefs) { prefs.SetInt(ObjectivesPanel::kObjectiveLevelKey, 99); }});
    c.UseLevels(TenLevels());
    ASSERT_TRUE(c.OpenChallenges());
    EXPECT_EQ(c.menuPanel().title->text, "Challenge #1");
    EXPECT_EQ(c.g().prefs().GetInt(ObjectivesPanel::kObjectiveLevelKey), 0);
}

TEST(ChallengePanel, WithoutLevelsItSaysSoAndHasNothingToPlay) {
    ChallengeGame c;
    c.UseLevels({});
    ASSERT_TRUE(c.OpenChallenges());
    c.fixture().Step(2);
    ObjectivesPanel& panel = c.menuPanel();
    EXPECT_TRUE(panel.emptyText->activeSelf());
    EXPECT_EQ(panel.emptyText->GetComponent<engine::UIText>()->text, "No challenges yet. Come back soon!");
    EXPECT_FALSE(panel.levelContent->activeSelf());
    EXPECT_EQ(c.g().rt().Find("ChallengePlayButton"), nullptr);
    // The play button cannot be found, so both handlers are called directly. They must cope with
    // an empty list, where there is no level to start and no next position to wrap to.
    panel.PlayButtonPressed();
    panel.RightButtonPressed();
    c.fixture().Step(5);
    EXPECT_FALSE(c.manager().isGameplay);
}

// A level with all three marks stored is replayed from nothing: the old marks neither win the new
// attempt at once nor show up in its result. This differs from a half-finished level, whose stored
// marks do count towards the next win.
TEST(ChallengePanel, AFinishedLevelShowsEveryRowAndTheRedMarkAndALostReplayOnlyItsOwnRows) {
    ChallengeGame c({.beforeBoot = [](platform::PreferenceStore& prefs) {
        // The key is "objective", the row from 1 to 3, an underscore and the number of the level.
        for (const char* key : {"objective1_1", "objective2_1", "objective3_1"}) prefs.SetInt(key, 1);
    }});
    c.UseLevels({Level(1, 1, -1, 30,
                       {{"obj_organic", K(Kind::organic), 3}, {"obj_glass", K(Kind::glass), 3}, {"obj_metal", K(Kind::metal), 3}})});
    ASSERT_TRUE(c.OpenChallenges());
    EXPECT_EQ(ChallengeGame::RowsOn(c.menuPanel()), "1-2-3");
    EXPECT_TRUE(c.menuPanel().redMark->activeSelf());
    ASSERT_TRUE(c.Play());
    // Glass is the second objective of this level, hence the "2" expected on the result panel.
    c.manager().glassCounter = 3;
    c.fixture().Step(2);
    ASSERT_TRUE(c.g().LoseWithWrongPiece());
    c.fixture().Step(2);
    EXPECT_EQ(ChallengeGame::RowsOn(c.resultPanel()), "2") << "only what this attempt did";
    EXPECT_FALSE(c.resultPanel().redMark->activeSelf());
    EXPECT_EQ(c.StoredProgress(1), (std::vector<int>{1, 1, 1})) << "the level stays finished";
}

// The timer objective is reached by staying in the game until the clock runs out. The test
// measures in game time how long the rest of the clock lasts after a pause and compares it with
// what the clock showed when the pause began.
TEST(ChallengeTimer, ThirtySecondsCompleteAtZeroAndPausedTimeDoesNotCount) {
    ChallengeGame c;
    c.UseLevels({Level(1, 1, -1, 30, {{"obj_timer", K(Kind::timer), 30}})});
    ASSERT_TRUE(c.OpenChallenges());
    ASSERT_TRUE(c.Play());
    // Nothing more is thrown and nothing is left to fall, so that only the clock can end this game.
    c.g().screen().dino->canThrowGarbage = false;
    // Pieces already in the game could still end it by landing wrongly, so they are taken out of
    // both lists once the thrower has been stopped.
    c.manager().RemoveGarbageFromList();
    c.manager().swipeGarbageItems.clear();
    engine::UIText* badge = c.hud().timerBadge->GetComponentInChildren<engine::UIText>(true);
    EXPECT_TRUE(c.hud().timerBadge->activeSelf());
    const float started = c.hud().challengeTimer;
    EXPECT_GT(started, 29.0f);

    ASSERT_TRUE(c.g().TapElement("Pause"));
    const float paused = c.hud().challengeTimer;
    // Ten seconds' worth of frames at 60 a second, a third of the whole challenge, so a clock that
    // ran on during the pause would show clearly.
    c.fixture().Step(10 * 60);
    EXPECT_FLOAT_EQ(c.hud().challengeTimer, paused) << "the clock stands while paused";
    ASSERT_TRUE(c.g().TapElement("ResumeButton"));
    // The resume countdown holds the game a little longer; it is not play either.
    ASSERT_TRUE(c.g().RunUntil([&] { return c.g().rt().time().timeScale == 1.0f && !c.g().screen().isPaused; }, 600));

    const double playedBefore = c.g().rt().time().time;
    // The limit is in frames: 31 seconds' worth, one more than the full challenge.
    ASSERT_TRUE(c.WaitForGameOver(31 * 60));
    EXPECT_NEAR(c.g().rt().time().time - playedBefore, paused, 0.05) << "what was left when paused, and no more";
    EXPECT_TRUE(c.g().gameOver().isObjectivesCompleted);
    EXPECT_EQ(badge->text, "00:00");
    EXPECT_FALSE(c.hud().startChallengeTimer);
}

struct PrizeCase {
    const char* name;
    // The number of the costume offered as the prize, or -1 when the level has none.
    int prizeId;
    bool alreadyOwned;
    bool costumePopup;
    // 0 means that the costume is given in place of the coins.
    int coinsPaid;
};

void PrintTo(const PrizeCase& c, std::ostream* out) { *out << c.name; }

// Each level here offers 50 coins as the alternative. Costume 3 is given when it is new, and then
// no coins are paid. When it is already owned, or the level names no costume, the 50 coins are
// paid.
const PrizeCase kPrizeCases[] = {
    {"NewCostume", 3, false, true, 0},
    {"CostumeAlreadyOwned", 3, true, false, 50},
    {"NoCostume", -1, false, false, 50},
};

class ChallengePrize : public ::testing::TestWithParam<PrizeCase> {};

// A prize is handed over in two steps. The costume is stored as owned right after the win, while
// its popup, or the coins with theirs, comes only when the player taps the claim button.
TEST_P(ChallengePrize, ACostumeNotYetOwnedOtherwiseTheCoins) {
    const PrizeCase& p = GetParam();
    ChallengeGame c({.beforeBoot = [&](platform::PreferenceStore& prefs) {
        if (p.alreadyOwned) prefs.SetInt("achievementKey3", 1);
    }});
    c.UseLevels({Level(1, 1, p.prizeId, 50, {{"obj_score", K(Kind::score), 5}})});
    ASSERT_TRUE(c.OpenChallenges());
    ASSERT_TRUE(c.Play());
    // The balance is read before the win, so that the last check compares only what the prize
    // added.
    const int before = c.g().prefs().GetInt("ownedCoins");
    c.manager().score = 5;
    ASSERT_TRUE(c.WaitForGameOver(5));
    c.fixture().Step(30);
    // Costume 3 must be owned by now in both cases that name it: from the win just made, or from
    // the value stored before the boot.
    EXPECT_EQ(c.g().prefs().GetInt("achievementKey3"), p.prizeId == 3 ? 1 : 0);
    EXPECT_EQ(progressiontest::OpenRewardPopup(c.g().rt()), nullptr) << "nothing before the claim";

    // After a loss this button retries the level; after a win its first tap claims the prize.
    ASSERT_TRUE(c.g().TapElement("NextObjectiveButton"));
    c.fixture().Step(30);
    RewardPopup* costume = progressiontest::OpenRewardPopup(c.g().rt());
    EXPECT_EQ(costume != nullptr, p.costumePopup);
    if (costume) {
        EXPECT_EQ(costume->costume.id, 3);
    }
    engine::GameObject* coins = c.g().rt().Find("CoinRewardPopup");
    EXPECT_EQ(coins != nullptr, p.coinsPaid > 0);
    if (coins) {
        EXPECT_EQ(coins->GetComponent<CoinPopupController>()->bonus->text, "+50");
    }
    EXPECT_EQ(c.g().prefs().GetInt("ownedCoins"), before + p.coinsPaid) << "paid while the popup still shows";
}

INSTANTIATE_TEST_SUITE_P(Prizes, ChallengePrize, ::testing::ValuesIn(kPrizeCases),
                         [](const ::testing::TestParamInfo<PrizeCase>& param) { return std::string(param.param.name); });

// The same button is tapped twice with different results. The first tap claims the 10 coins, OK
// closes their popup, and the second tap goes back to the menu with the next level already
// selected.
TEST(Challenges, AfterTheClaimTheNextButtonShowsTheNextLevelOnTheMenu) {
    ChallengeGame c;
    c.UseLevels(TenLevels());
    ASSERT_TRUE(c.OpenChallenges());
    ASSERT_TRUE(c.Play());
    c.manager().score = 10;
    ASSERT_TRUE(c.WaitForGameOver(5));
    c.fixture().Step(30);
    ASSERT_TRUE(c.g().TapElement("NextObjectiveButton"));
    c.fixture().Step(30);
    ASSERT_TRUE(c.g().TapElement("OkButton"));
    c.fixture().Step(10);
    ASSERT_TRUE(c.g().TapElement("NextObjectiveButton"));
    c.fixture().Step(10);
    EXPECT_FALSE(c.manager().isGameplay);
    EXPECT_TRUE(c.menuPanel().gameObject().activeInHierarchy());
    EXPECT_EQ(c.menuPanel().title->text, "Challenge #2");
    EXPECT_EQ(c.g().prefs().GetInt(ObjectivesPanel::kObjectiveLevelKey), 1);
    ASSERT_TRUE(c.Play()) << "and it can be played from there";
}

// The score of 500 stays below the target of 900, so the game ends by the wrong piece and not by a
// win. Both the queue of achievements and the popups on screen must be empty, and the stored keys
// must be untouched.
TEST(Challenges, NoAchievementIsJudgedOrShownAfterAChallengeGame) {
    ChallengeGame c;
    c.UseLevels({Level(1, 1, -1, 30, {{"obj_score", K(Kind::score), 900}})});
    ASSERT_TRUE(c.OpenChallenges());
    ASSERT_TRUE(c.Play());
    c.manager().score = 500;
    ASSERT_TRUE(c.g().LoseWithWrongPiece());
    EXPECT_TRUE(progressiontest::QueuedAchievements().empty());
    EXPECT_TRUE(progressiontest::DismissRewardPopups(c.fixture()).empty());
    EXPECT_EQ(c.g().prefs().GetInt("achievementKey6"), 0);
    EXPECT_EQ(c.g().prefs().GetInt(ConstVars::kLevel2Unlocked), 0);
}

// ---- Every kind of objective, from the statistic it reads --------------------------------------------

struct KindCase {
    int kind;
    // Brings the statistic behind this kind to the given target. The power flags and the clock
    // have no amount to reach, so their functions ignore the target.
    std::function<void(GameManagerSingleton&, HudController&, int)> reach;
};

// Builds one entry for each kind, pairing it with the member of the game state that should
// complete it. The three helpers cover plain counters, combo arrays and power flags; the timer is
// added by hand because its value lives in the HUD.
std::vector<KindCase> KindCases() {
    using GM = GameManagerSingleton;
    std::vector<KindCase> cases;
    auto counter = [&](Kind kind, int GM::*field) {
        // The member pointer is captured by value because the stored function is called after this
        // helper has gone out of scope.
        cases.push_back({K(kind), [field](GM& gm, HudController&, int target) { gm.*field = target; }});
    };
    auto combo = [&](Kind kind, std::array<int, 3> GM::*colour, std::size_t entry) {
        cases.push_back({K(kind), [colour, entry](GM& gm, HudController&, int target) { (gm.*colour)[entry] = target; }});
    };
    auto power = [&](Kind kind, bool GM::*flag) {
        cases.push_back({K(kind), [flag](GM& gm, HudController&, int) { gm.*flag = true; }});
    };
    counter(Kind::score, &GM::score);
    counter(Kind::organic, &GM::organicCounter);
    counter(Kind::paper, &GM::paperCounter);
    counter(Kind::cardboard, &GM::cardboardCounter);
    counter(Kind::glass, &GM::glassCounter);
    counter(Kind::plastic, &GM::plasticCounter);
    counter(Kind::metal, &GM::metalCounter);
    counter(Kind::combo2, &GM::totalTwoCombo);
    counter(Kind::combo3, &GM::totalThreeCombo);
    counter(Kind::combo4, &GM::totalFourCombo);
    counter(Kind::combo5, &GM::totalFiveCombo);
    // The order of the colours must match their order in the enum, since the loop below derives
    // each kind from the index.
    const std::array<std::array<int, 3> GM::*, 4> colours{&GM::greenCombos, &GM::redCombos, &GM::yellowCombos, &GM::blueCombos};
    for (std::size_t size = 0; size < 3; ++size) {
        for (std::size_t colour = 0; colour < 4; ++colour) {
            // The twelve combo kinds are expected in a row, four colours for each size. Size 1
            // with colour 2 gives greenTwoCombo + 6, which must read entry 1 of yellowCombos.
            combo(static_cast<Kind>(K(Kind::greenTwoCombo) + static_cast<int>(size * 4 + colour)), colours[colour], size);
        }
    }
    counter(Kind::fruit, &GM::fruitCounter);
    counter(Kind::egg, &GM::eggCounter);
    counter(Kind::pizza, &GM::pizzaCounter);
    counter(Kind::newspaper, &GM::newspaperCounter);
    counter(Kind::paperball, &GM::paperballCounter);
    counter(Kind::box, &GM::boxCounter);
    counter(Kind::glassbottle, &GM::glassBottleCounter);
    counter(Kind::glasspot, &GM::glassPotCounter);
    counter(Kind::plasticbottle, &GM::plasticBottleCounter);
    counter(Kind::sodacan, &GM::sodaCanCounter);
    counter(Kind::tincan, &GM::tinCanCounter);
    // This kind counts down, so it is reached at zero and not by growing to a target.
    cases.push_back({K(Kind::timer), [](GM&, HudController& hud, int) { hud.challengeTimer = 0.0f; }});
    counter(Kind::yellowWaste, &GM::yellowCounter);
    power(Kind::bomb, &GM::bombPower);
    power(Kind::chain, &GM::chainPower);
    power(Kind::heart, &GM::shieldPower);
    power(Kind::multiplier, &GM::multplierPower);
    power(Kind::slowmo, &GM::slowmoPower);
    return cases;
}

// Each kind is put in all three slots of a level, so that every slot's check is exercised with it.
// The level starts open, stays open just below the target where there is one, and completes when
// its own statistic gets there.
TEST(ObjectiveKinds, EachCompletesFromItsOwnStatisticAndUnknownKindsNever) {
    ChallengeGame c;
    GameManagerSingleton& gm = c.manager();
    HudController& hud = c.hud();
    const std::vector<KindCase> cases = KindCases();
    // The kinds run from 0 to 40. A new one needs an entry in KindCases, and the unknown 41 below
    // must then move up.
    ASSERT_EQ(cases.size(), 41u);
    constexpr int kTarget = 4;
    for (const KindCase& k : cases) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        // Clears what the previous case reached, so that no leftover statistic can complete this
        // one.
        gm.ResetGameStateProperties(true);
        // The timer case leaves the clock at zero, and a clock at zero completes the timer kind,
        // so each case starts with time left.
        hud.challengeTimer = 60.0f;
        ObjectiveModel level = Level(7, 1, -1, 0, {{"x", k.kind, kTarget}, {"x", k.kind, kTarget}, {"x", k.kind, kTarget}});
        // The HUD keeps a pointer to this local level. It is set back to null at the end of the
        // pass, before the level is destroyed.
        hud.objective = &level;
        EXPECT_FALSE(hud.CheckObjectives()) << "nothing done at the start of a game";
        EXPECT_EQ(level.completed, (std::array<int, 3>{0, 0, 0}));
        k.reach(gm, hud, kTarget - 1);
        // Kinds below the timer, and yellowWaste after it, are amounts: 3 of 4 must not be enough.
        // The timer and the power flags are either reached or not, so their first reach call
        // already completes them. A new counter placed after the timer in the enum has to be added
        // to this condition.
        if (k.kind < K(Kind::timer) || k.kind == K(Kind::yellowWaste)) {
            EXPECT_FALSE(hud.CheckObjectives()) << "one short of the target";
            k.reach(gm, hud, kTarget);
        }
        EXPECT_TRUE(hud.CheckObjectives());
        EXPECT_EQ(level.completed, (std::array<int, 3>{1, 1, 1}));
        EXPECT_EQ(c.g().prefs().GetInt("objective1_7"), 1);
        hud.objective = nullptr;
    }

    // With every statistic far beyond any target, kinds outside 0 to 40 stay open.
    for (const KindCase& k : cases) k.reach(gm, hud, 1000000);
    for (int unknown : {-1, 41, 1000}) {
        // A target of 0 would be met by any statistic, so these levels can stay open only because
        // the kind itself is not recognised.
        ObjectiveModel level = Level(8, 1, -1, 0, {{"x", unknown, 0}, {"x", unknown, 0}, {"x", unknown, 0}});
        hud.objective = &level;
        EXPECT_FALSE(hud.CheckObjectives()) << unknown;
        hud.objective = nullptr;
    }
}

} // namespace
