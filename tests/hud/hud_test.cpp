/*
 * Exercises the display shown during play: the countdown and objective check that end a level, the
 * bonus popups, the layout on long screens, and the cheering splash. Tests that need a running
 * game build a BinPlayField, change the display or the game's statistics, and read the outcome
 * from the field's recorded game overs and pause requests. Objective tests hang a level model of
 * their own on the display, then either call the check directly or set StartObjectiveCheck and let
 * time run. Popup and splash tests compare canvas positions with the point they were made for.
 */
#include "bins/trash_can.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "hud/eco_text_script.h"
#include "hud/hud_controller.h"
#include "hud/hud_prefab.h"
#include "hud/prize_unlocker.h"
#include "platform/storage/preference_store.h"
#include "progression/objective_model.h"
#include "services/localization_manager.h"
#include "services/usage_events.h"
#include "tests/bins/bin_play_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using bintest::BinPlayField;
using Kind = HudController::ObjectiveTypes;

// The level model stores an objective's kind as a plain number, so the enum value has to be
// converted.
int Code(Kind kind) { return static_cast<int>(kind); }

// Takes the place of the achievements object and keeps the prize numbers in order, so a prize
// given twice would show as two entries.
class RecordingPrizes : public engine::Component, public PrizeUnlocker {
public:
    std::vector<int> unlocked;
    void UnlockPrizeWithID(int prizeId) override { unlocked.push_back(prizeId); }
};

// Builds a level with a single objective. A prize number of -1 is the default for tests that are
// not about prizes.
ObjectiveModel Level(int level, int kind, int count, int prizeId = -1) {
    ObjectiveModel model;
    model.level = level;
    model.prizeId = prizeId;
    model.objective1 = "objective_text";
    model.objective1Tag = kind;
    model.count1 = count;
    // Called after the first objective's text, kind and target are in place.
    model.SetArrayControllers();
    // Levels with one objective count the two empty ones as done.
    model.completed = {0, 1, 1};
    return model;
}

std::string TimerText(HudController& hud) { return hud.timerBadge->GetComponentInChildren<engine::UIText>(true)->text; }

// Follows one timed level to its end: shown time, stop at zero, saved result, win and prize.
TEST(ChallengeTimer, NinetySecondsShowOneThirtyThenRunDownAndWinTheLevelOnce) {
    BinPlayField f;
    HudController& hud = f.hud();
    auto* prizes = f.rt().CreateObject("Achievements").AddComponent<RecordingPrizes>();
    ObjectiveModel level = Level(12, Code(Kind::timer), 90, 7);
    // The display works on this very object, so its completion can be read from the local variable
    // afterwards.
    hud.objective = &level;
    hud.StartTimerChallenge(90.0f);
    hud.StartObjectiveCheck = true;
    EXPECT_TRUE(hud.timerBadge->activeSelf());
    EXPECT_EQ(TimerText(hud), "01:30");
    f.Seconds(1.0f);
    // The seconds are cut off, not rounded. A little under 89 seconds are left after the first
    // second, which shows as 01:28.
    EXPECT_EQ(TimerText(hud), "01:28");
    f.Seconds(88.5f);
    EXPECT_EQ(TimerText(hud), "00:00");
    // About half a second is left although the badge already reads 00:00, so the level must not be
    // won yet.
    EXPECT_TRUE(f.field().gameOvers.empty());
    f.Seconds(1.0f);
    EXPECT_EQ(TimerText(hud), "00:00");
    EXPECT_FALSE(hud.startChallengeTimer);
    EXPECT_TRUE(level.isComplete);
    // The key is the objective's slot followed by the level number, here slot 1 of level 12.
    EXPECT_EQ(f.game().prefs().GetInt("objective1_12"), 1);
    f.Seconds(2.0f);
    // Two further seconds have passed, so a win reported on more than one check would have added
    // entries here.
    EXPECT_EQ(f.field().gameOvers, std::vector<bool>{true});
    EXPECT_EQ(prizes->unlocked, std::vector<int>{7});
}

// Fractions are dropped: 59.99 stays below the minute, and 605.5 is 10 minutes and 5.5 seconds,
// shown as 10:05. Anything below zero is shown as 00:00.
TEST(ChallengeTimer, FormatsMinutesAndSecondsAndNeverShowsANegativeTime) {
    EXPECT_EQ(HudController::FormatTimer(90.0f), "01:30");
    EXPECT_EQ(HudController::FormatTimer(59.99f), "00:59");
    EXPECT_EQ(HudController::FormatTimer(605.5f), "10:05");
    EXPECT_EQ(HudController::FormatTimer(-0.2f), "00:00");
}

TEST(ObjectiveCheck, WithoutALevelNothingEnds) {
    BinPlayField f;
    f.hud().StartObjectiveCheck = true;
    f.manager().score = 1000;
    f.Seconds(0.5f);
    EXPECT_FALSE(f.hud().CheckObjectives());
    EXPECT_TRUE(f.field().gameOvers.empty());
}

// The score meets the target from the start, and the two blocking flags are set in turn. The final
// win, once both are clear, shows that the flags and nothing else held it back.
TEST(ObjectiveCheck, AClaimedLevelOrAnEndedGameIsNotEndedAgain) {
    BinPlayField f;
    ObjectiveModel level = Level(3, Code(Kind::score), 5);
    f.hud().objective = &level;
    f.hud().StartObjectiveCheck = true;
    level.isClaimed = true;
    f.manager().score = 5;
    f.Seconds(0.2f);
    EXPECT_TRUE(f.field().gameOvers.empty());
    level.isClaimed = false;
    f.hud().triggerGameOver = true;
    f.Seconds(0.2f);
    EXPECT_TRUE(f.field().gameOvers.empty());
    f.hud().triggerGameOver = false;
    f.Seconds(0.2f);
    EXPECT_EQ(f.field().gameOvers, std::vector<bool>{true});
}

// An objective kind together with the way to bring its statistic to a given value. A plain
// function pointer is enough because the lambdas capture nothing.
struct KindCase {
    Kind kind;
    void (*reach)(GameManagerSingleton&, int count);
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << "objective kind " << Code(c.kind); }

class ObjectiveKindTest : public ::testing::TestWithParam<KindCase> {};

// The target is 4, so 3 must leave the objective open and 4 must complete it: reaching the target
// is enough, passing it is not needed.
TEST_P(ObjectiveKindTest, CompletesWhenTheGamesStatisticReachesTheTarget) {
    const KindCase c = GetParam();
    BinPlayField f;
    ObjectiveModel level = Level(5, Code(c.kind), 4);
    f.hud().objective = &level;
    c.reach(f.manager(), 3);
    EXPECT_FALSE(f.hud().CheckObjectives());
    EXPECT_EQ(level.completed[0], 0);
    c.reach(f.manager(), 4);
    EXPECT_TRUE(f.hud().CheckObjectives());
    EXPECT_EQ(f.game().prefs().GetInt("objective1_5"), 1);
}

// The combo arrays start at pairs: index 0 counts combos of two, 1 of three and 2 of four. Heart
// and slow motion are flags, so their lambdas turn the step from 3 to 4 into false and true.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ObjectiveKindTest,
    ::testing::Values(KindCase{Kind::score, [](GameManagerSingleton& gm, int n) { gm.score = n; }},
                      KindCase{Kind::glass, [](GameManagerSingleton& gm, int n) { gm.glassCounter = n; }},
                      KindCase{Kind::metal, [](GameManagerSingleton& gm, int n) { gm.metalCounter = n; }},
                      KindCase{Kind::combo3, [](GameManagerSingleton& gm, int n) { gm.totalThreeCombo = n; }},
                      KindCase{Kind::combo5, [](GameManagerSingleton& gm, int n) { gm.totalFiveCombo = n; }},
                      KindCase{Kind::greenTwoCombo, [](GameManagerSingleton& gm, int n) { gm.greenCombos[0] = n; }},
                      KindCase{Kind::redThreeCombo, [](GameManagerSingleton& gm, int n) { gm.redCombos[1] = n; }},
                      KindCase{Kind::blueFourCombo, [](GameManagerSingleton& gm, int n) { gm.blueCombos[2] = n; }},
                      KindCase{Kind::fruit, [](GameManagerSingleton& gm, int n) { gm.fruitCounter = n; }},
                      KindCase{Kind::tincan, [](GameManagerSingleton& gm, int n) { gm.tinCanCounter = n; }},
                      KindCase{Kind::yellowWaste, [](GameManagerSingleton& gm, int n) { gm.yellowCounter = n; }},
                      KindCase{Kind::heart, [](GameManagerSingleton& gm, int n) { gm.shieldPower = n >= 4; }},
                      KindCase{Kind::slowmo, [](GameManagerSingleton& gm, int n) { gm.slowmoPower = n >= 4; }}));

// The target of 0 would be met by any statistic at once, so it is the unknown kind that keeps the
// objective open.
TEST(ObjectiveCheck, AnUnknownKindNeverCompletes) {
    BinPlayField f;
    ObjectiveModel level = Level(5, 41, 0);
    f.hud().objective = &level;
    EXPECT_FALSE(f.hud().CheckObjectives());
}

/// Where a popup sits relative to the canvas point of the world point it was made for.
engine::Vector2 OffsetFromAnchor(BinPlayField& f, engine::GameObject& popup, engine::Vector3 world) {
    const auto* camera = engine::Camera::main(f.rt());
    const engine::Vector2 size = f.hud().gameObject().GetComponent<engine::Canvas>()->size();
    const engine::Vector3 v = camera->WorldToViewportPoint(world);
    // The viewport runs from 0 to 1 and the canvas is measured from its centre. On a canvas 1000
    // wide, 0.75 becomes 750 - 500 = 250.
    const engine::Vector2 fromCentre{v.x * size.x - 0.5f * size.x, v.y * size.y - 0.5f * size.y};
    return popup.GetComponent<engine::RectTransform>()->anchoredPosition - fromCentre;
}

// Subtracting the anchor takes out the bins' own places, so what remains is the shift each side
// gets. On a canvas 1000 wide the two shifts differ by 300.
TEST(Popups, CoinPopupsOfALeftBinSitThreeTenthsOfTheCanvasFurtherRightThanOfARightBin) {
    BinPlayField f({.width = 1080, .height = 2340});
    const float width = f.hud().gameObject().GetComponent<engine::Canvas>()->size().x;
    const engine::Vector3 left = f.bin(1).GetExplosionAnimationPosition();
    const engine::Vector3 right = f.bin(2).GetExplosionAnimationPosition();
    engine::GameObject* leftPopup = f.hud().ShowCoinBonus(left, 2, 0.5f);
    engine::GameObject* rightPopup = f.hud().ShowCoinBonus(right, 2, 0.8f);
    ASSERT_TRUE(leftPopup && rightPopup);
    const engine::Vector2 a = OffsetFromAnchor(f, *leftPopup, left);
    const engine::Vector2 b = OffsetFromAnchor(f, *rightPopup, right);
    EXPECT_NEAR(a.x - b.x, 0.3f * width, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_EQ(leftPopup->GetComponentInChildren<engine::UIText>(true)->text, "+2");
}

// The shift scales with the canvas: on one of 1000 by 2000 the popup sits 100 to the left and 100
// above the anchor.
TEST(Popups, APointsPopupSitsALittleLeftOfAndAboveItsAnchor) {
    BinPlayField f;
    const engine::Vector2 size = f.hud().gameObject().GetComponent<engine::Canvas>()->size();
    const engine::Vector3 anchor = f.bin(2).GetExplosionAnimationPosition();
    engine::GameObject* popup = f.hud().ShowComboBonus(anchor, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<engine::UIText>()->text, "+3");
    EXPECT_EQ(popup->transform.parent(), &f.hud().transform());
    const engine::Vector2 offset = OffsetFromAnchor(f, *popup, anchor);
    EXPECT_NEAR(offset.x, -0.1f * size.x, 0.01f);
    EXPECT_NEAR(offset.y, 0.05f * size.y, 0.01f);
    // It rises, then goes.
    const float y0 = popup->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    // The popup removes itself after its animation, so it is followed through a handle that turns
    // false and not through the raw pointer.
    const engine::ObjectHandle handle = popup;
    f.Seconds(0.5f);
    // Ten units up after half a second; another second later the popup must be gone.
    EXPECT_NEAR(handle->GetComponent<engine::RectTransform>()->anchoredPosition.y, y0 + 10.0f, 0.5f);
    f.Seconds(1.0f);
    EXPECT_FALSE(handle);
}

TEST(HudLayout, OnScreensNarrowerThanOneToTwoTheTopControlsSitThirtyFiveUnitsLower) {
    // Builds a fresh field for each screen size, since the layout depends on the size the field
    // starts with, and returns the heights of score, pause button and best badge.
    auto positions = [](int width, int height) {
        BinPlayField f({.width = width, .height = height});
        HudController& hud = f.hud();
        return std::array<float, 3>{hud.score->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                                    hud.pause->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                                    hud.bestScore->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y};
    };
    const auto normal = positions(1080, 1920);
    // Width over height is 0.51 here, just on the wide side of one to two. The others are 0.56 and
    // 0.46, so the drop applies to the last alone.
    const auto nearlyLong = positions(1000, 1960);
    const auto narrow = positions(1080, 2340);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(narrow[i], normal[i] - HudController::kLongScreenDrop);
        EXPECT_FLOAT_EQ(nearlyLong[i], normal[i]);
    }
}

// The parts are hidden in two ways: the shine and the splash as inactive objects, the best badge
// and its text as disabled components.
TEST(HudLayout, ShineAndBestBadgeStartHiddenAndTheShineComesOnDemand) {
    BinPlayField f;
    HudController& hud = f.hud();
    EXPECT_FALSE(hud.scrollShine->gameObject().activeSelf());
    EXPECT_FALSE(hud.bestScore->enabled);
    EXPECT_FALSE(hud.bestScoreText->enabled);
    EXPECT_FALSE(hud.ecoText->activeSelf());
    hud.AnimateScoreShine();
    // The shine is checked after one step of the game, not straight after the request.
    f.game().Step();
    EXPECT_TRUE(hud.scrollShine->gameObject().activeSelf());
    hud.SetScore(42);
    EXPECT_EQ(hud.score->GetComponentInChildren<engine::UIText>(true)->text, "42");
}

TEST(HudLayout, ThePauseButtonAsksThePlayFieldToPause) {
    BinPlayField f;
    f.hud().SetObjectiveMode(true);
    // The tap goes to the button's place on the screen, so the test also covers the route from
    // touch to button and not just the handler.
    const engine::Rect button = f.hud().pause->GetComponent<engine::RectTransform>()->ScreenRect();
    f.game().Tap(button.Center());
    EXPECT_EQ(f.field().pauseRequests, std::vector<bool>{true});
    EXPECT_TRUE(UsageEvents::WasRecorded("gameplayPauseButtonPressed"));
}

// Shows the splash 150 times and checks text, colour, tilt and nudge of each showing against its
// allowed range.
TEST(Splash, ShowsACheerInTheLanguageWithARandomColourTiltAndNudge) {
    BinPlayField f;
    HudController& hud = f.hud();
    auto* splash = hud.ecoText->GetComponent<EcoTextScript>();
    std::set<std::string> cheers;
    for (int i = 1; i <= 7; ++i) {
        cheers.insert(LocalizationManager::instance->GetLocalizedValue("congrat_" + std::to_string(i) + "_text"));
    }
    // The cheers must be seven different texts, or the comparison with the seen ones at the end
    // would prove less than it seems to.
    ASSERT_EQ(cheers.size(), 7u);
    const engine::Vector2 base = splash->worldPosition;
    std::set<std::string> seen;
    // If the cheers are equally likely, a given one is missed in 150 showings with a chance of
    // (6/7) to the power 150, about 1 in 10 billion.
    for (int i = 0; i < 150; ++i) {
        hud.ShowComboText();
        ASSERT_TRUE(hud.ecoText->activeSelf());
        seen.insert(splash->shownText());
        EXPECT_TRUE(cheers.count(splash->shownText())) << splash->shownText();
        const engine::Color colour = hud.ecoText->GetComponentInChildren<engine::UIText>(true)->color;
        EXPECT_TRUE(std::find(splash->textColor.begin(), splash->textColor.end(), colour) != splash->textColor.end());
        const float tilt = hud.ecoText->transform.localRotation;
        // Tilts are whole degrees; with the limits below that leaves the 24 values from -12 to 11.
        EXPECT_EQ(tilt, std::round(tilt));
        EXPECT_GE(tilt, -12.0f);
        EXPECT_LE(tilt, 11.0f);
        const engine::Vector2 nudge = hud.ecoText->GetComponent<engine::RectTransform>()->anchoredPosition - base;
        // fmod keeps the sign of its first argument, so a negative multiple gives -0, which still
        // compares equal to 0.
        EXPECT_EQ(std::fmod(nudge.x, 15.0f), 0.0f);
        EXPECT_EQ(std::fmod(nudge.y, 15.0f), 0.0f);
        // Sideways the nudge goes either way, but vertically it goes down or stays, so the splash
        // never rises above its base.
        EXPECT_GE(nudge.x, -90.0f);
        EXPECT_LE(nudge.x, 90.0f);
        EXPECT_GE(nudge.y, -60.0f);
        EXPECT_LE(nudge.y, 0.0f);
    }
    EXPECT_EQ(seen, cheers);
    // Its show animation puts it away again.
    f.Seconds(1.6f);
    EXPECT_FALSE(hud.ecoText->activeSelf());
}

// The parts are cut towards zero, not rounded or floored: -100 holds six whole steps of 15 and
// gives -90, where flooring would give -105. Likewise -14 gives 0 and -31 gives -30.
TEST(Splash, NudgesLandOnAGridOfFifteen) {
    struct Case {
        int a, b;
        engine::Vector2 expected;
    };
    const Case cases[] = {{-100, -69, {-90.0f, -60.0f}}, {99, 0, {90.0f, 0.0f}}, {-14, -14, {0.0f, 0.0f}},
                          {15, -15, {15.0f, -15.0f}},    {-16, -31, {-15.0f, -30.0f}}};
    for (const Case& c : cases) EXPECT_EQ(EcoTextScript::OffsetFor(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

} // namespace
