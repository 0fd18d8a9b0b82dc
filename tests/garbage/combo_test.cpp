// Combos from the pieces' side: one tap sends the lowest piece with the same-colour run above it,
// and the game manager counts the combo and pays its coins by mode.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "garbage/garbage_item.h"
#include "tests/core/gameplay_field.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using gameplaytest::GameplayField;

// Sets up pieces by hand on a GameplayField, taps once or twice, and reads the result from the
// pieces and the game manager. The fixture gives the pieces a tiny downward speed, because a piece
// held quite still is not sent down. LeftStack returns the pieces lowest first, so index 0 is the
// one that leads a run. The coin and counter tests skip the tap and call the manager directly with
// a lead piece. Two parameterised suites build on the same fixture, for the send-down speed and
// for the coin table.
class ComboField : public ::testing::Test {
protected:
    // Pieces barely creep down: they stay in place, yet they are falling, as pieces in play are.
    ComboField() { field.manager().gameSpeed = -0.01f; }

    /// Pieces stacked bottom to top in the left column, one colour each.
    std::vector<GarbageItem*> LeftStack(std::initializer_list<int> colours) {
        std::vector<GarbageItem*> pieces;
        // Each piece sits 0.9 above the one before: four colours land at -3.0, -2.1, -1.2 and
        // -0.3.
        float y = -3.0f;
        for (int colour : colours) {
            pieces.push_back(&field.Piece(colour, ConstVars::klvl2Position1, y));
            y += 0.9f;
        }
        return pieces;
    }
    void Tap() { field.Release(field.FieldPoint(), 0.0f); }

    GameplayField field;
};

TEST_F(ComboField, ThreeRedsUnderAGreenGoDownTogether) {
    // The run is taken from the bottom while the colour stays 2 and ends at the 1, so three pieces
    // go and both the combo and the multiplier become 3.
    const auto pieces = LeftStack({2, 2, 2, 1});
    Tap();
    GameManagerSingleton& gm = field.manager();
    EXPECT_TRUE(pieces[0]->isAccelerated && pieces[1]->isAccelerated && pieces[2]->isAccelerated);
    EXPECT_FALSE(pieces[3]->isAccelerated);
    EXPECT_EQ(gm.totalCombo, 3);
    EXPECT_EQ(gm.scoreMultiplier, 3);
    EXPECT_TRUE(gm.IsCombo);
    EXPECT_TRUE(pieces[0]->showComboBonus) << "the lead piece shows the points";
    EXPECT_FALSE(pieces[1]->showComboBonus);
    EXPECT_TRUE(pieces[0]->accelFxHolder) << "the lead piece trails its streak";
    for (GarbageItem* sent : {pieces[0], pieces[1], pieces[2]}) EXPECT_FLOAT_EQ(sent->speed, -25.0f);
}

TEST_F(ComboField, AnotherColourBetweenBreaksTheRun) {
    // The upper red matches the lead but lies beyond the break, so it must stay although its
    // colour is right.
    const auto pieces = LeftStack({2, 1, 2});
    Tap();
    EXPECT_TRUE(pieces[0]->isAccelerated);
    EXPECT_FALSE(pieces[1]->isAccelerated);
    EXPECT_FALSE(pieces[2]->isAccelerated);
    EXPECT_EQ(field.manager().totalCombo, 1);
    EXPECT_EQ(field.manager().scoreMultiplier, 1);
    EXPECT_FALSE(field.manager().IsCombo);
}

TEST_F(ComboField, ALowestPieceInTheCentreSendsNothing) {
    GarbageItem& lowest = field.Piece(2, 0.0f, -3.0f);
    const auto above = LeftStack({2});
    Tap();
    EXPECT_FALSE(lowest.isAccelerated);
    EXPECT_FALSE(above[0]->isAccelerated);
    EXPECT_EQ(field.manager().totalCombo, 0);
    // With nothing sent the multiplier rests at 1, not 0, while the combo count is 0.
    EXPECT_EQ(field.manager().scoreMultiplier, 1);
}

TEST_F(ComboField, APieceOfTheRunTappedLaterJoinsTheSameCombo) {
    const auto pieces = LeftStack({2, 2});
    pieces[1]->isArcFinished = false; // still in the air for the first tap
    Tap();
    EXPECT_EQ(field.manager().totalCombo, 1);
    pieces[1]->isArcFinished = true;
    // The second tap adds to the running combo instead of starting a new one: 1 from the first tap
    // plus 1 gives 2.
    Tap();
    EXPECT_TRUE(pieces[1]->isAccelerated);
    EXPECT_EQ(field.manager().totalCombo, 2);
    EXPECT_EQ(field.manager().scoreMultiplier, 2);
}

TEST_F(ComboField, APieceHeldStillIsNotSentDownButStillOpensTheCombo) {
    // Zero replaces the fixture's creep of -0.01, which alone separates a held piece from a
    // falling one.
    field.manager().gameSpeed = 0.0f; // the tutorial's hold
    const auto pieces = LeftStack({2});
    field.Frames(1);
    Tap();
    EXPECT_FALSE(pieces[0]->isAccelerated);
    // The combo count therefore does not prove that a piece was sent; isAccelerated has to be
    // checked for that.
    EXPECT_EQ(field.manager().totalCombo, 1);
}

struct SendDownCase {
    const char* name;
    bool slowMotion;
    float speed;
};

void PrintTo(const SendDownCase& c, std::ostream* out) { *out << c.name; }

class SendDownSpeedTest : public ComboField, public ::testing::WithParamInterface<SendDownCase> {};

TEST_P(SendDownSpeedTest, SlowMotionDoublesTheSpeedSoThatTheRealSpeedStays) {
    const SendDownCase& c = GetParam();
    if (c.slowMotion) {
        // The clock and the manager's flag are set together: the clock slows the movement, and the
        // doubled speed makes up for it. -50 at half time is again -25 per real second.
        field.rt().time().timeScale = 0.5f;
        field.manager().isSlowmoActive = true;
    }
    const auto pieces = LeftStack({3});
    Tap();
    ASSERT_TRUE(pieces[0]->isAccelerated);
    EXPECT_FLOAT_EQ(pieces[0]->speed, c.speed);
    const float before = pieces[0]->transform().position().y;
    // Six frames are 0.1 s, so the piece must drop 2.5 units in both cases.
    field.Frames(6);
    // 25 units per real second either way.
    EXPECT_NEAR(before - pieces[0]->transform().position().y, 25.0f * 6.0f / 60.0f, 0.01f);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Speeds, SendDownSpeedTest,
                         ::testing::Values(SendDownCase{"normal", false, -25.0f}, SendDownCase{"slowMotion", true, -50.0f}),
                         [](const ::testing::TestParamInfo<SendDownCase>& c) { return c.param.name; });

struct ComboCoinCase {
    const char* name;
    // The mode, as the table's rows use it: 1 basic, 2 pro, 3 master, 4 apprentice, and 0 for
    // none.
    int level;
    int size;
    int coins;  ///< paid by the combos that pay
    int every;  ///< the n-th combo of its size pays; 1 for every one, 0 for none
};

void PrintTo(const ComboCoinCase& c, std::ostream* out) { *out << c.name; }

class ComboCoinsTest : public ComboField, public ::testing::WithParamInterface<ComboCoinCase> {};

TEST_P(ComboCoinsTest, PaysByModeAndSizeAndCountsTheCombo) {
    const ComboCoinCase& c = GetParam();
    GameManagerSingleton& gm = field.manager();
    gm.level = c.level;
    GarbageItem& lead = field.Piece(2, ConstVars::klvl2Position1, -3.0f);
    // Twenty is a multiple of both 4 and 5, so each paying rate in the table comes round several
    // times.
    constexpr int kCombos = 20;
    for (int n = 1; n <= kCombos; ++n) {
        // Set again for every round, so each call sees a finished combo of the size under test.
        gm.totalCombo = c.size;
        // For basic2 (1 coin, every 5th) rounds 5, 10, 15 and 20 expect 1 and the others 0. The
        // test for every > 0 comes first because n % 0 is undefined.
        const int expected = c.every > 0 && n % c.every == 0 ? c.coins : 0;
        EXPECT_EQ(gm.checkComboCoinBonus(lead), expected) << "combo " << n;
    }
    const bool counted = c.level >= 1 && c.level <= 4 && c.size >= 2 && c.size <= 5;
    const int counts[] = {gm.totalTwoCombo, gm.totalThreeCombo, gm.totalFourCombo, gm.totalFiveCombo};
    for (int size = 2; size <= 5; ++size) {
        // The other sizes must stay at 0, which catches a combo booked under the wrong size.
        EXPECT_EQ(counts[size - 2], counted && size == c.size ? kCombos : 0) << "combos of " << size;
    }
    // Combos of 2 to 4 are also counted by colour; the lead piece is red.
    const int byColour = c.size >= 2 && c.size <= 4 && counted ? kCombos : 0;
    // The size is checked before indexing: the array has three slots for sizes 2 to 4, and the
    // table also holds sizes 1, 5 and 6.
    EXPECT_EQ(c.size >= 2 && c.size <= 4 ? gm.redCombos[static_cast<std::size_t>(c.size - 2)] : 0, byColour);
    EXPECT_EQ(gm.greenCombos, (std::array<int, 3>{0, 0, 0}));
    // The achievement check runs for every combo, including those that pay nothing or are not
    // counted.
    EXPECT_EQ(field.services().comboAchievementChecks, kCombos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComboCoinsTest,
    ::testing::Values(ComboCoinCase{"basic2", 1, 2, 1, 5}, ComboCoinCase{"basic3", 1, 3, 2, 5}, ComboCoinCase{"basic4", 1, 4, 3, 4},
                      ComboCoinCase{"basic5", 1, 5, 3, 1}, ComboCoinCase{"pro2", 2, 2, 1, 5}, ComboCoinCase{"pro3", 2, 3, 3, 5},
                      ComboCoinCase{"pro4", 2, 4, 4, 4}, ComboCoinCase{"pro5", 2, 5, 4, 1}, ComboCoinCase{"master2", 3, 2, 2, 5},
                      ComboCoinCase{"master3", 3, 3, 4, 5}, ComboCoinCase{"master4", 3, 4, 5, 4}, ComboCoinCase{"master5", 3, 5, 5, 1},
                      ComboCoinCase{"apprentice2", 4, 2, 1, 4}, ComboCoinCase{"apprentice3", 4, 3, 1, 4},
                      ComboCoinCase{"apprentice4", 4, 4, 1, 4}, ComboCoinCase{"apprentice5", 4, 5, 2, 1},
                      ComboCoinCase{"basic6PaysNothingAndIsNotCounted", 1, 6, 0, 0},
                      ComboCoinCase{"master1PaysNothing", 3, 1, 0, 0}, ComboCoinCase{"noModePaysNothing", 0, 3, 0, 0}),
    [](const ::testing::TestParamInfo<ComboCoinCase>& c) { return c.param.name; });

TEST_F(ComboField, ComboCountsGoToTheLeadPiecesColour) {
    GameManagerSingleton& gm = field.manager();
    const int colours[] = {1, 2, 3, 4};
    for (int colour : colours) {
        GarbageItem& lead = field.Piece(colour, 0.0f, 0.0f);
        gm.increaseComboTwoCounter(lead);
        gm.increaseComboThreeCounter(lead);
        // The second call is deliberate: it makes the middle slot 2, so a count put in the wrong
        // slot shows.
        gm.increaseComboThreeCounter(lead);
        gm.increaseComboFourCounter(lead);
    }
    for (const auto* combos : {&gm.greenCombos, &gm.redCombos, &gm.yellowCombos, &gm.blueCombos}) {
        EXPECT_EQ(*combos, (std::array<int, 3>{1, 2, 1}));
    }
    // The total runs across colours: four colours with two combos of three each make 8.
    EXPECT_EQ(gm.totalThreeCombo, 8);
}

} // namespace
