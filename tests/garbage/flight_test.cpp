// A piece's life from the hand to the end: the arc, the fall with the game's speed, and the ways
// out of the field (a bin, the floor, the bottom edge).
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "garbage/garbage_item.h"
#include "tests/core/gameplay_field.h"
#include "thrower/dino_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using gameplaytest::GameplayField;

// Starts a real game so that the throw comes from the hand, then samples the piece once per frame
// until the arc reports its end.
TEST(Flight, AThrowHopsAndLandsInTheCentreColumnAtTheHandsHeightInTheThrowsTime) {
    GameplayField field;
    field.StartGame(1);
    field.Frames(1);
    GameManagerSingleton& gm = field.manager();
    ASSERT_EQ(gm.garbageItemsHolder.size(), 1u);
    GarbageItem& piece = *gm.garbageItemsHolder.front().get();
    const engine::Vector3 hand = piece.transform().position();
    EXPECT_FALSE(piece.isArcFinished);
    EXPECT_NE(hand.x, 0.0f) << "the hand is beside the thrower";

    float highest = hand.y;
    int frames = 0;
    // The cap of 120 frames, two seconds, makes an arc that never ends fail at the assertion below
    // instead of looping for ever.
    while (!piece.isArcFinished && frames < 120) {
        field.Frames(1);
        ++frames;
        highest = std::max(highest, piece.transform().position().y);
        // The frame that ends the arc is left out, since the height check is meant for the flight
        // alone.
        if (!piece.isArcFinished) {
            EXPECT_GE(piece.transform().position().y, hand.y - 0.01f) << "no falling in the air";
        }
    }
    ASSERT_TRUE(piece.isArcFinished);
    // The tolerance accepts 0.5 to 0.7 seconds, which is 30 to 42 frames at 60 frames a second.
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.6f, 0.1f);
    EXPECT_EQ(piece.column, 0.0f);
    EXPECT_NEAR(piece.transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(piece.transform().position().y, hand.y, 0.05f);
    // The peak is measured from the hand and not from the floor, so the test holds wherever the
    // hand stands.
    EXPECT_NEAR(highest, hand.y + 0.65f, 0.1f);
    ASSERT_TRUE(piece.garbageBubbleHolder);
    EXPECT_NEAR(piece.garbageBubbleHolder->transform.position().x, piece.transform().position().x, 1e-4f)
        << "the bubble flies the same arc";
}

// The two pieces differ in colour, column and height, so an equal fall shows that none of these
// changes the speed.
TEST(Flight, LandedPiecesFallTogetherAtTheGameSpeed) {
    GameplayField field;
    field.RunWithoutThrowing(2);
    GarbageItem& a = field.Piece(1, 0.0f, 2.0f);
    GarbageItem& b = field.Piece(2, ConstVars::klvl2Position2, 1.0f);
    field.Frames(1); // they take the speed for the next frame
    const float ya = a.transform().position().y;
    const float yb = b.transform().position().y;
    field.Seconds(1.0f);
    const float fall = ya - a.transform().position().y;
    // The default speed gives about 1.3 units in one second; the slack of 0.03 is wider than one
    // frame's fall, 1.3 / 60 or about 0.022.
    EXPECT_NEAR(fall, 1.3f, 0.03f);
    EXPECT_FLOAT_EQ(yb - b.transform().position().y, fall);
}

// One starting column for the floor test; the same flag also decides how many game overs are
// expected, 1 for the centre and 0 for a side.
struct FloorCase {
    const char* name;
    bool centre;
};

void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.name; }

class FloorTest : public ::testing::TestWithParam<FloorCase> {};

TEST_P(FloorTest, APieceLeftInTheCentreEndsTheGameOnceAndASidePieceDoesNot) {
    GameplayField field;
    field.RunWithoutThrowing(1);
    const float column = GetParam().centre ? 0.0f : ConstVars::klvl2Position1;
    GarbageItem& piece = field.Piece(2, column, -4.0f);
    // The handle turns false once the object is gone. It is taken now because the reference to the
    // piece must not be used after the removal.
    engine::ObjectHandle object = &piece.gameObject();
    field.Seconds(3.0f);
    EXPECT_FALSE(object) << "the piece has left the field";
    EXPECT_TRUE(field.manager().garbageItemsHolder.empty());
    EXPECT_TRUE(field.manager().swipeGarbageItems.empty());
    // An exact count, not a yes or no: a centre piece that reported its end on several frames
    // would give more than 1.
    EXPECT_EQ(field.services().gameOvers, GetParam().centre ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Columns, FloorTest,
                         ::testing::Values(FloorCase{"centre", true}, FloorCase{"side", false}),
                         [](const ::testing::TestParamInfo<FloorCase>& c) { return c.param.name; });

TEST(Removal, ABinTakesASidePieceAtOnceWithItsBubbleAndTrail) {
    GameplayField field;
    // A slow creep and not zero, because a tap does not send down a piece that stands quite still.
    field.manager().gameSpeed = -0.01f;
    GarbageItem& piece = field.Piece(1, ConstVars::klvl2Position1, -3.0f);
    piece.createGarbageBubble();
    // A release with no sideways distance is a tap. It speeds the side piece up, and that gives it
    // the trail checked below.
    field.Release(field.FieldPoint(), 0.0f);
    ASSERT_TRUE(piece.isAccelerated);
    // Both handles are copied out of the piece while it still exists, so that they can be asked
    // about afterwards.
    engine::ObjectHandle bubble = piece.garbageBubbleHolder;
    engine::ObjectHandle trail = piece.accelFxHolder;
    ASSERT_TRUE(bubble && trail);
    // The bin is put in after the tap, 1.7 units below the piece's starting height, so the
    // assertions above run before there is anything to meet.
    field.BinStandIn(1, {ConstVars::klvl2Position1, -4.7f, 0.0f});
    field.Frames(5);
    EXPECT_TRUE(field.manager().garbageItemsHolder.empty());
    EXPECT_FALSE(bubble);
    EXPECT_FALSE(trail);
    EXPECT_EQ(field.services().gameOvers, 0);
}

// With speed 0 the overlaps last for all three frames: a bin exactly on the centre piece, and a
// third piece exactly on the second. All three must survive.
TEST(Removal, ACentrePieceIgnoresBinsAndAPiecePassesOtherPieces) {
    GameplayField field;
    field.manager().gameSpeed = 0.0f;
    GarbageItem& centre = field.Piece(1, 0.0f, -3.0f);
    GarbageItem& other = field.Piece(2, ConstVars::klvl2Position1, -3.0f);
    field.BinStandIn(1, {0.0f, -3.0f, 0.0f});
    field.Piece(3, ConstVars::klvl2Position1, -3.0f);
    field.Frames(3);
    EXPECT_EQ(field.manager().garbageItemsHolder.size(), 3u);
    EXPECT_TRUE(centre.gameObject().activeSelf());
    EXPECT_TRUE(other.gameObject().activeSelf());
}

TEST(Removal, BelowTheBottomEdgeAPieceIsRemovedSilently) {
    GameplayField field;
    // Speed 0 leaves the starting height, -6.05, as the reason for the removal, not a fall through
    // the floor on the way.
    field.manager().gameSpeed = 0.0f;
    GarbageItem& piece = field.Piece(4, ConstVars::klvl2Position2, -6.05f);
    engine::ObjectHandle object = &piece.gameObject();
    field.Frames(2);
    EXPECT_FALSE(object);
    EXPECT_TRUE(field.manager().garbageItemsHolder.empty());
    EXPECT_EQ(field.services().gameOvers, 0);
}

// The piece starts half a unit above the line at one unit a second, so it crosses after about half
// a second and the rest of the second is margin.
TEST(TutorialLine, OutsideTheTutorialPiecesPassItAndInItTheComboLessonAddsItsSecondRed) {
    for (const bool tutorial : {false, true}) {
        GameplayField field;
        GameManagerSingleton& gm = field.manager();
        gm.isTuto = tutorial;
        gm.tutoState = 1;
        gm.gameSpeed = -1.0f;
        field.Piece(2, 0.0f, GameplayField::kLineY + 0.5f);
        field.Seconds(1.0f);
        EXPECT_EQ(gm.tutoStateTwoCombo, tutorial);
        EXPECT_EQ(gm.garbageItemsHolder.size(), tutorial ? 2u : 1u);
        if (tutorial) {
            // The added piece is at the back of the list, behind the one placed by the test.
            EXPECT_TRUE(gm.garbageItemsHolder.back()->isSecondRedTutoGarbage);
        }
    }
}

} // namespace
