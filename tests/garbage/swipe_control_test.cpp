// Steering pieces with the finger: what counts as a tap and as a swipe, the bin row's strip,
// which piece a sideways swipe reaches, and how long a move takes.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "garbage/garbage_item.h"
#include "tests/core/gameplay_field.h"

#include <gtest/gtest.h>

namespace {

using gameplaytest::GameplayField;

/// A field where nothing is thrown and pieces barely creep down, so that they stay where they are
/// put. (A piece that stands quite still is one the tutorial holds, and a tap does not send it.)
class StillField : public ::testing::Test {
protected:
    StillField() { field.manager().gameSpeed = -0.01f; }
    GameplayField field;
    float left() const { return ConstVars::klvl2Position1; }
    float right() const { return ConstVars::klvl2Position2; }
};

// A sideways release distance in pixels and what it should do to a piece waiting in the left
// column.
struct ReleaseCase {
    const char* name;
    float dx;
    bool sentDown;
    bool backToCentre;
};

void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.name; }

class ReleaseDistanceTest : public StillField, public ::testing::WithParamInterface<ReleaseCase> {};

// The piece starts on the left, so a right swipe shows as a return to the centre. The leftward
// case is a swipe with nowhere to go: the piece is neither sent down nor moved.
TEST_P(ReleaseDistanceTest, FiftyPixelsIsStillATapAndFiftyOneASwipe) {
    const ReleaseCase& c = GetParam();
    GarbageItem& piece = field.Piece(2, left(), -2.0f);
    field.Release(field.FieldPoint(), c.dx);
    field.SettleMoves();
    EXPECT_EQ(piece.isAccelerated, c.sentDown);
    EXPECT_EQ(piece.column == 0.0f, c.backToCentre);
}

INSTANTIATE_TEST_SUITE_P(Distances, ReleaseDistanceTest,
                         ::testing::Values(ReleaseCase{"still", 0.0f, true, false},
                                           ReleaseCase{"fifty", 50.0f, true, false},
                                           ReleaseCase{"fiftyOne", 51.0f, false, true},
                                           ReleaseCase{"fiftyOneLeftward", -51.0f, false, false}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& c) { return c.param.name; });

TEST_F(StillField, AVerticalSwipeOfAnyLengthIsATap) {
    GarbageItem& piece = field.Piece(1, right(), -2.0f);
    field.game().TouchDown(field.FieldPoint());
    field.Frames(1);
    // The finger ends 600 pixels lower but 20 to the side. Only the sideways distance is weighed,
    // and 20 is within the 50 of a tap.
    field.game().TouchUp({field.FieldPoint().x + 20.0f, field.FieldPoint().y - 600.0f});
    field.Frames(1);
    EXPECT_TRUE(piece.isAccelerated);
}

TEST_F(StillField, TheBinRowStripTakesSidewaysSwipesButLetsTapsThrough) {
    GarbageItem& lowest = field.Piece(2, 0.0f, -2.0f);
    // The strip is the lowest 14.9 percent of the screen. On a height of 1000 it ends at 149, so
    // the releases below start at 148, inside, and 150, outside.
    const float strip = 0.149f * static_cast<float>(field.game().height());
    const float x = field.FieldPoint().x;

    field.Release({x, strip - 1.0f}, 200.0f);
    field.SettleMoves();
    EXPECT_EQ(lowest.column, 0.0f) << "a swipe in the strip turns the bins, not the piece";

    field.Release({x, strip + 1.0f}, 200.0f);
    field.SettleMoves();
    EXPECT_EQ(lowest.column, right()) << "just above the strip the swipe moves it";

    // Depends on the step before: the piece now stands in the right column, and 10 pixels is short
    // enough for a tap.
    field.Release({x, strip - 1.0f}, 10.0f);
    EXPECT_TRUE(lowest.isAccelerated) << "a tap in the strip still sends a side piece down";
}

// The last swipe repeats the one before it to show that a piece in the right column stays there
// and does not wrap round.
TEST_F(StillField, TheLowestPieceWalksTheColumnsOneAtATime) {
    GarbageItem& piece = field.Piece(3, 0.0f, -1.0f);
    const auto p = field.FieldPoint();
    const float expected[] = {left(), 0.0f, right(), right()};
    const float swipes[] = {-200.0f, 200.0f, 200.0f, 200.0f};
    for (int i = 0; i < 4; ++i) {
        field.Release(p, swipes[i]);
        field.SettleMoves();
        EXPECT_EQ(piece.column, expected[i]) << "swipe " << i;
        EXPECT_EQ(piece.transform().position().x, expected[i]) << "swipe " << i;
    }
}

TEST_F(StillField, ASecondPieceFollowsOnlyOnceTheOneBelowHasArrivedAndOnlyTowardsIt) {
    GarbageItem& lowest = field.Piece(2, 0.0f, -2.0f);
    GarbageItem& second = field.Piece(1, 0.0f, -1.0f);
    const auto p = field.FieldPoint();

    // The touch is spelled out without settling the moves, because the next checks need the lowest
    // piece in mid-slide. Its column already names the goal while moveGarbage is still true.
    field.game().TouchDown(p);
    field.Frames(1);
    field.game().TouchUp({p.x - 200.0f, p.y});
    field.Frames(1);
    EXPECT_EQ(lowest.column, left());
    EXPECT_TRUE(lowest.moveGarbage);
    // Still sliding: a second left swipe reaches only the lowest piece, which refuses a new move.
    field.Release(p, -200.0f);
    EXPECT_EQ(second.column, 0.0f);
    field.SettleMoves();

    // The lowest piece returns to the centre, and the second, already there, must not go on to the
    // right.
    field.Release(p, 200.0f);
    EXPECT_EQ(second.column, 0.0f) << "never away from the piece below";
    field.SettleMoves();
    field.Release(p, -200.0f); // the lowest piece goes back left first
    field.SettleMoves();
    // The next swipe can reach the second piece only if the lowest has arrived, so this has to
    // hold before going on.
    ASSERT_EQ(lowest.transform().position().x, left());
    field.Release(p, -200.0f);
    field.SettleMoves();
    EXPECT_EQ(second.column, left());
    EXPECT_EQ(second.transform().position().x, left());
}

// The colour of the upper piece and whether it should link; the lower piece is always colour 2.
struct StackCase {
    const char* name;
    int secondColour;
    bool linked;
};

void PrintTo(const StackCase& c, std::ostream* out) { *out << c.name; }

class StackTest : public StillField, public ::testing::WithParamInterface<StackCase> {};

// The first left swipe moves the lowest piece and the next one brings the second over it. Only
// then can a link form, and one right swipe shows whether they now travel together.
TEST_P(StackTest, ASameColourStackSlidesAsOne) {
    const StackCase& c = GetParam();
    GarbageItem& lowest = field.Piece(2, 0.0f, -2.0f);
    GarbageItem& second = field.Piece(c.secondColour, 0.0f, -1.0f);
    const auto p = field.FieldPoint();
    field.Release(p, -200.0f);
    field.SettleMoves();
    field.Release(p, -200.0f);
    field.SettleMoves();
    ASSERT_EQ(second.transform().position().x, left());
    EXPECT_EQ(second.linkToBottomGarbage, c.linked);

    field.Release(p, 200.0f);
    field.SettleMoves();
    EXPECT_EQ(lowest.column, 0.0f);
    // An unlinked piece stays on the left, because a single swipe reached the lowest piece alone.
    EXPECT_EQ(second.column, c.linked ? 0.0f : left());
    EXPECT_EQ(second.linkToBottomGarbage, c.linked) << "a link is never undone";
}

INSTANTIATE_TEST_SUITE_P(Stacks, StackTest,
                         ::testing::Values(StackCase{"sameColour", 2, true}, StackCase{"otherColour", 1, false}),
                         [](const ::testing::TestParamInfo<StackCase>& c) { return c.param.name; });

// How many pieces already wait on the left, and whether one more piece above them still follows a
// swipe.
struct ReachCase {
    int piecesAtSide;
    bool topMoves;
};

void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.piecesAtSide << " pieces at the side"; }

class SwipeReachTest : public StillField, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(SwipeReachTest, NoPieceAboveTheFifthAnswers) {
    const ReachCase c = GetParam();
    // Alternating colours, so that no stack links and each piece follows the rule on its own.
    for (int i = 0; i < c.piecesAtSide; ++i) field.Piece(1 + i % 2, left(), -4.0f + static_cast<float>(i) * 0.6f);
    // Above four side pieces this is the fifth from below and moves; above five it is the sixth
    // and stays. The highest side piece is at -1.6, so this one at 0 is the top in both cases.
    GarbageItem& top = field.Piece(3, 0.0f, 0.0f);
    field.Release(field.FieldPoint(), -200.0f);
    field.SettleMoves();
    EXPECT_EQ(top.column, c.topMoves ? left() : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Depths, SwipeReachTest, ::testing::Values(ReachCase{4, true}, ReachCase{5, false}));

struct MoveTimeCase {
    const char* name;
    bool slowMotion;
};

void PrintTo(const MoveTimeCase& c, std::ostream* out) { *out << c.name; }

class MoveTimeTest : public StillField, public ::testing::WithParamInterface<MoveTimeCase> {};

// The expected time is the same in slow motion, so the slide must make up for the halved time
// scale. 2/17 of a second is about 7.06 frames, and the slack of one frame accepts 7 or 8.
TEST_P(MoveTimeTest, ACentreToSideMoveTakesAboutAnEighthOfASecondOfRealTime) {
    if (GetParam().slowMotion) {
        field.rt().time().timeScale = 0.5f;
        field.manager().isSlowmoActive = true;
    }
    GarbageItem& piece = field.Piece(2, 0.0f, -2.0f);
    field.game().TouchDown(field.FieldPoint());
    field.Frames(1);
    field.game().TouchUp({field.FieldPoint().x + 200.0f, field.FieldPoint().y});
    int frames = 0;
    // The body runs first because moveGarbage is not set until a frame has handled the lifted
    // finger. Testing it beforehand would end the loop at zero frames.
    do {
        field.Frames(1);
        ++frames;
    } while (piece.moveGarbage && frames < 100);
    const float seconds = static_cast<float>(frames) / 60.0f;
    EXPECT_NEAR(seconds, 2.0f / 17.0f, 1.0f / 60.0f);
    EXPECT_EQ(piece.transform().position().x, right());
}

INSTANTIATE_TEST_SUITE_P(Speeds, MoveTimeTest,
                         ::testing::Values(MoveTimeCase{"normal", false}, MoveTimeCase{"slowMotion", true}),
                         [](const ::testing::TestParamInfo<MoveTimeCase>& c) { return c.param.name; });

TEST_F(StillField, NothingAnswersWhilePausedOrWhileABombIsBusy) {
    GarbageItem& piece = field.Piece(2, left(), -2.0f);
    field.manager().isBombActive = true;
    field.Release(field.FieldPoint(), 0.0f);
    EXPECT_FALSE(piece.isAccelerated) << "a bomb at work blocks taps";
    // Cleared again so that the second half tests the pause alone.
    field.manager().isBombActive = false;

    field.rt().time().timeScale = 0.0f;
    // Both a swipe and a tap are tried while time stands still; neither may take effect, even
    // later in the same pause.
    field.Release(field.FieldPoint(), 200.0f);
    field.Release(field.FieldPoint(), 0.0f);
    EXPECT_EQ(piece.column, left());
    EXPECT_FALSE(piece.isAccelerated);
}

TEST_F(StillField, ATouchOfAnotherFingerOrOneThatBeganBeforeLandingIsIgnored) {
    GarbageItem& piece = field.Piece(2, left(), -2.0f);
    // The second argument is the finger. Steering listens to the default one, so a complete tap by
    // finger 1 does nothing.
    field.game().TouchDown(field.FieldPoint(), 1);
    field.Frames(1);
    field.game().TouchUp(field.FieldPoint(), 1);
    field.Frames(1);
    EXPECT_FALSE(piece.isAccelerated);

    field.game().TouchDown(field.FieldPoint());
    field.Frames(1);
    // Placed between touch down and touch up, so this piece gets the end of a touch without its
    // beginning.
    GarbageItem& late = field.Piece(2, right(), -1.0f);
    field.game().TouchUp(field.FieldPoint());
    field.Frames(1);
    EXPECT_TRUE(piece.isAccelerated);
    EXPECT_FALSE(late.isAccelerated) << "it never saw the finger go down";
}

} // namespace
