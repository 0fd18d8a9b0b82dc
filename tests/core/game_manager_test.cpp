// The game manager over a run: its one instance, the frame loop's timers, the reset between games,
// the removals and the per-game counters.
#include "core/const_vars.h"
#include "core/game_manager_prefab.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "garbage/garbage_item.h"
#include "garbage/waste_codes.h"
#include "platform/storage/preference_store.h"
#include "progression/objectives_reader.h"
#include "tests/core/gameplay_field.h"

#include <gtest/gtest.h>

namespace {

using gameplaytest::GameplayField;

TEST(GameManagerCreation, FreshInstallStartsAtBasicWithTheTutorialPending) {
    GameplayField field({.tutorialPending = true});
    GameManagerSingleton& gm = field.manager();
    EXPECT_EQ(gm.level, 1);
    EXPECT_TRUE(gm.isTuto);
    EXPECT_TRUE(gm.objectives.empty()) << "no challenge document ships yet";
    // The play field turns the 0 of a fresh install into 1 itself.
    gm.InitGameProperties();
    // Reading the properties again takes the stored mode as it is; with nothing stored, the level
    // drops from the field's 1 to 0.
    EXPECT_EQ(gm.level, 0);
}

TEST(GameManagerCreation, StoredModeIsTakenAndADoneTutorialIsNotReplayed) {
    // The mode is stored before boot because the manager takes it over while it is being created.
    GameplayField field({.beforeBoot = [](platform::PreferenceStore& prefs) { prefs.SetInt(ConstVars::kLevelPlayed, 3); }});
    EXPECT_EQ(field.manager().level, 3);
    EXPECT_FALSE(field.manager().isTuto);
}

TEST(GameManagerCreation, ASecondManagerRemovesItselfAndTheFirstSurvivesScreenLoads) {
    GameplayField field;
    GameManagerSingleton* first = GameManagerSingleton::instance;
    first->score = 42;
    engine::GameObject* copy = field.rt().Instantiate(kGameManagerPrefab);
    ASSERT_NE(copy, nullptr);
    // The copy exists until a frame has run, so the managers can only be counted after this.
    field.Frames(1);
    EXPECT_EQ(GameManagerSingleton::instance, first);
    int managers = 0;
    // Counting over all objects catches a copy that is still alive although the instance pointer
    // already names the first manager.
    for (const auto& o : field.rt().objects()) managers += o->GetComponent<GameManagerSingleton>() ? 1 : 0;
    EXPECT_EQ(managers, 1);

    field.rt().LoadScreen("GameplayTest");
    field.Frames(2);
    EXPECT_EQ(GameManagerSingleton::instance, first);
    // The score serves as a marker: it shows that the state itself came through the screen load,
    // not just a manager created afresh.
    EXPECT_EQ(first->score, 42);
}

TEST(PowerUpWindow, OpensThirtySecondsAfterItsResetAndNeverInTheTutorialOrAfterGameOver) {
    GameplayField field;
    field.RunWithoutThrowing(1);
    GameManagerSingleton& gm = field.manager();
    gameplaytest::RecordingServices& services = field.services();
    // Stops half a second short of the window. Together with the 30 seconds below this makes 59.5,
    // still inside the first run of the 60-second timer.
    field.Seconds(29.5f);
    EXPECT_EQ(services.powerUpsCreated, 0);
    // One frame in a hundred: the window of 30 s all but surely drops one pickup, and only one
    // per reset of the timer.
    field.Seconds(30.0f);
    EXPECT_GE(services.powerUpsCreated, 1);

    const int created = services.powerUpsCreated;
    gm.gameOver = true;
    // 70 seconds is longer than the whole 60-second timer, so a window would have opened in this
    // time if game over did not hold it back. The tutorial check below relies on the same margin.
    field.Seconds(70.0f);
    EXPECT_EQ(services.powerUpsCreated, created);
    gm.gameOver = false;
    gm.isTuto = true;
    field.Seconds(70.0f);
    EXPECT_EQ(services.powerUpsCreated, created);
}

TEST(PowerUpWindow, AWindowWithoutLuckRestartsTheTimerWithoutAPickup) {
    GameplayField field;
    field.RunWithoutThrowing(1);
    GameManagerSingleton& gm = field.manager();
    gm.powerupSpawnDuration = 0.01f; // past the window's chances, only the restart is left
    field.Frames(1);
    // The restart sets the full 60 seconds, without taking off the time by which the frame overran
    // the old timer.
    EXPECT_FLOAT_EQ(gm.powerupSpawnDuration, 60.0f);
}

TEST(PowerUpTimers, SlowMotionEndsAfterFiveSecondsOfGameTimeAndTheChainAfterTwelve) {
    GameplayField field;
    field.RunWithoutThrowing(1);
    GameManagerSingleton& gm = field.manager();
    gm.isTuto = true; // keeps pickups out of the way
    gm.isSlowmoActive = true;
    gm.isRecycleChainActive = true;
    field.rt().time().timeScale = 0.5f;
    // At half time scale 9.9 seconds count as 4.95 of game time, just under the 5 of slow motion.
    // The next 0.2 bring it to 5.05 and end it.
    field.Seconds(9.9f);
    EXPECT_TRUE(gm.isSlowmoActive);
    field.Seconds(0.2f);
    EXPECT_FALSE(gm.isSlowmoActive);
    // The duration is refilled when the effect ends, so the next slow motion starts with its full
    // time.
    EXPECT_FLOAT_EQ(gm.slowMoDuration, 5.0f);
    EXPECT_EQ(field.services().slowMotionEnds, std::vector<bool>{true});

    field.rt().time().timeScale = 1.0f;
    // The chain has already used 5.05 seconds of game time. At full scale 6.9 more make 11.95,
    // still under its 12, and the last 0.2 pass it.
    field.Seconds(6.9f);
    EXPECT_TRUE(gm.isRecycleChainActive);
    EXPECT_EQ(field.services().normalBackgrounds, 0);
    field.Seconds(0.2f);
    EXPECT_FALSE(gm.isRecycleChainActive);
    EXPECT_FLOAT_EQ(gm.recycleTimer, 12.0f);
    EXPECT_EQ(field.services().normalBackgrounds, 1);
}

TEST(GameReset, ClearsTheGameButKeepsTheOwnedPowerUpsOfAChallengeAndTheRunningChain) {
    // Both kinds of reset run on a new field, since the first one empties the state that the
    // second has to clear.
    for (const bool challenge : {false, true}) {
        GameplayField field;
        GameManagerSingleton& gm = field.manager();
        GarbageItem& piece = field.Piece(2, 0.0f, 0.0f);
        gm.comboItems.emplace_back(&piece);
        gm.score = 30;
        gm.scoreMultiplier = 3;
        gm.totalCombo = 2;
        gm.IsCombo = true;
        gm.totalTwoCombo = 4;
        gm.redCombos = {1, 2, 3};
        gm.glassCounter = 5;
        gm.tinCanCounter = 2;
        gm.yellowCounter = 7;
        gm.slowmoPower = true;
        gm.isSlowmoActive = true;
        gm.isRecycleChainActive = true;
        // A value other than the full 12 seconds, so that a reset restarting the chain's timer
        // would be noticed.
        gm.recycleTimer = 4.0f;
        gm.gameSpeedIncrement = 0.5f;
        gm.availablePowerUps = {0, 4};

        gm.ResetGameStateProperties(challenge);

        // The argument also decides whether play is on straight after the reset: true for a
        // challenge, false otherwise.
        EXPECT_EQ(gm.isGameplay, challenge);
        EXPECT_EQ(gm.score, 0);
        EXPECT_EQ(gm.scoreMultiplier, 1);
        EXPECT_EQ(gm.totalCombo, 0);
        EXPECT_FALSE(gm.IsCombo);
        EXPECT_EQ(gm.totalTwoCombo, 0);
        EXPECT_EQ(gm.redCombos, (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(gm.glassCounter + gm.tinCanCounter + gm.yellowCounter, 0);
        EXPECT_FALSE(gm.slowmoPower);
        EXPECT_FALSE(gm.isSlowmoActive);
        // The reset reports the end of slow motion with false, whereas the timer running out
        // reports true. Exactly one report is expected.
        EXPECT_EQ(field.services().slowMotionEnds, std::vector<bool>{false});
        EXPECT_FLOAT_EQ(gm.gameSpeedIncrement, 0.01f);
        EXPECT_TRUE(gm.garbageItemsHolder.empty());
        EXPECT_TRUE(gm.swipeGarbageItems.empty());
        EXPECT_TRUE(gm.comboItems.empty());
        // The lookup by name must fail at once, before any frame has run, although the object
        // itself is only destroyed later.
        EXPECT_EQ(field.rt().Find("Garbage"), nullptr) << "the piece in play is gone";
        EXPECT_TRUE(gm.isRecycleChainActive);
        EXPECT_FLOAT_EQ(gm.recycleTimer, 4.0f);
        EXPECT_EQ(gm.availablePowerUps.size(), challenge ? 2u : 0u);
        // The handle is taken while the object still exists; after the frame it tests false. The
        // piece reference must not be used beyond that point.
        engine::ObjectHandle removed = &piece.gameObject();
        field.Frames(1);
        EXPECT_FALSE(removed);
    }
}

TEST(ShieldBreak, RemovesTheComboButItsLowestPieceOnceEach) {
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    GarbageItem& lowest = field.Piece(2, ConstVars::klvl2Position1, -3.0f);
    GarbageItem& second = field.Piece(2, ConstVars::klvl2Position1, -2.0f);
    GarbageItem& third = field.Piece(2, ConstVars::klvl2Position1, -1.0f);
    GarbageItem& other = field.Piece(1, 0.0f, 1.0f);
    // The lowest piece at the head of the list stays; each other piece goes once, however often listed.
    gm.comboItems = {&lowest, &second, &third, &second};
    gm.totalCombo = 3;
    gm.scoreMultiplier = 3;

    gm.RemoveComboItems();
    EXPECT_EQ(gm.totalCombo, 0);
    EXPECT_EQ(gm.scoreMultiplier, 1);
    EXPECT_TRUE(gm.comboItems.empty());
    // Four pieces were placed and two are removed. The second one is listed twice, yet it must not
    // cost another piece its place, so the lowest and the one outside the combo remain, in their
    // old order.
    ASSERT_EQ(gm.garbageItemsHolder.size(), 2u);
    EXPECT_EQ(gm.garbageItemsHolder[0].get(), &lowest);
    EXPECT_EQ(gm.garbageItemsHolder[1].get(), &other);
    EXPECT_EQ(gm.swipeGarbageItems.size(), 2u);
    // The lists shrink immediately, but the removed objects leave the runtime only with the next
    // frame.
    field.Frames(1);
    int pieces = 0;
    for (const auto& o : field.rt().objects()) pieces += o->GetComponent<GarbageItem>() ? 1 : 0;
    EXPECT_EQ(pieces, 2);
    EXPECT_TRUE(lowest.gameObject().activeSelf());

    // With nothing in the combo the state is still cleared.
    gm.totalCombo = 2;
    gm.RemoveComboItems();
    EXPECT_EQ(gm.totalCombo, 0);
    EXPECT_EQ(gm.garbageItemsHolder.size(), 2u);
}

TEST(CatchCounters, CountByCategoryNameAndYellowAndIgnoreCodesOfNothing) {
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    // Yellow is counted by the type name and independently of the category: metal and plastic both
    // come as GarbageType3, which gives yellow 2 and one for each category.
    gm.GarbageCategoryCounter(WasteCategory::metal, "GarbageType3");
    gm.GarbageCategoryCounter(WasteCategory::plastic, "GarbageType3");
    gm.GarbageCategoryCounter(WasteCategory::glass, "GarbageType1");
    gm.GarbageCategoryCounter(-1, "GarbageType2");
    gm.GarbageCategoryCounter(6, "GarbageType4");
    gm.GarbageNameCounter(WasteName::sodacan);
    gm.GarbageNameCounter(-1);
    // There are eleven name counters, and 11 lies just past their codes as -1 lies just before
    // them. Neither may raise a counter.
    gm.GarbageNameCounter(11);
    EXPECT_EQ(gm.yellowCounter, 2);
    EXPECT_EQ(gm.metalCounter, 1);
    EXPECT_EQ(gm.plasticCounter, 1);
    EXPECT_EQ(gm.glassCounter, 1);
    EXPECT_EQ(gm.organicCounter + gm.paperCounter + gm.cardboardCounter, 0);
    EXPECT_EQ(gm.sodaCanCounter, 1);
    const int names = gm.fruitCounter + gm.eggCounter + gm.pizzaCounter + gm.newspaperCounter + gm.paperballCounter +
                      gm.boxCounter + gm.glassBottleCounter + gm.glassPotCounter + gm.plasticBottleCounter +
                      gm.sodaCanCounter + gm.tinCanCounter;
    // The sum over all name counters shows that the soda can raised its own and no other, and that
    // the two invalid codes changed nothing.
    EXPECT_EQ(names, 1);
    // A target of 0 is met without a single point, while 9 points do not meet a target of 10.
    EXPECT_TRUE(gm.CheckScoreObjective(0));
    gm.score = 9;
    EXPECT_FALSE(gm.CheckScoreObjective(10));
}

TEST(ChallengeLevels, RecordsAreReadWithoutRegardToCaseAndTheCompletionWaitsForAParse) {
    const auto levels = ObjectivesReader::Parse(
        R"([{"Level": 4, "PRIZEID": -1, "coinPrize": 30, "difficulty": 2, "objective1": "obj_score", "Objective1Tag": 0,
            "count1": 50, "objective2": "", "icon3": "Hud/coin"}, 7, {"level": "five"}])",
        "Objectives.json");
    // A failed parse gives a result that tests false, so this has to stop the test before the
    // result is dereferenced.
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->size(), 2u) << "a record that is no object is skipped";
    EXPECT_EQ((*levels)[0].level, 4);
    EXPECT_EQ((*levels)[0].prizeId, -1);
    EXPECT_EQ((*levels)[0].coinPrize, 30);
    EXPECT_EQ((*levels)[0].difficulty, 2);
    EXPECT_EQ((*levels)[0].objective1, "obj_score");
    EXPECT_EQ((*levels)[0].count1, 50);
    EXPECT_EQ((*levels)[0].icon3, "Hud/coin");
    EXPECT_EQ((*levels)[1].level, 0) << "an unusable value leaves the default";
    // The top level has to be an array; a single record on its own is refused as a whole instead
    // of being read as a list of one.
    EXPECT_FALSE(ObjectivesReader::Parse(R"({"level": 1})", "Objectives.json"));

    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    int completions = 0;
    gm.readObjectivesFile("missing.json", [&](bool) { ++completions; });
    // Each outcome adds a different amount: 1 for any call from the missing file, 10 for success
    // and 100 for failure here. A total of 10 therefore means one successful completion and
    // nothing else.
    gm.readObjectivesFile("Costumes.json", [&](bool ok) { completions += ok ? 10 : 100; });
    field.Frames(3);
    EXPECT_EQ(completions, 10) << "only the document that parses completes";
    // The costume document is no list of challenges, but it parses, and that is enough to fill the
    // objectives.
    EXPECT_FALSE(gm.objectives.empty());
}

} // namespace
