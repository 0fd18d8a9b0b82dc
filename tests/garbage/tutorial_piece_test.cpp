// A piece in the first lesson of the tutorial: everything waits for the player, the guides show
// the way, and the piece holds above its bin until it is tapped.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "garbage/garbage_item.h"
#include "garbage/tutorial_hand.h"
#include "tests/core/gameplay_field.h"

#include <gtest/gtest.h>

namespace {

using gameplaytest::GameplayField;

// Stands in for the guiding hand and counts the downward hints. It is a component as well, so that
// it can sit on a scene object named HandTuto.
class RecordingHand : public engine::Component, public TutorialHand {
public:
    int swipeDownHints = 0;
    void SwipeAnimationDown() override { ++swipeDownHints; }
};

// Walks through the lesson in order, each stage relying on the state left by the one before:
// landing, stop, wrong swipe, right swipe, hold, tap.
TEST(TutorialPiece, TheFirstLessonWaitsGuidesAndHoldsThePieceAboveItsBin) {
    GameplayField field({.tutorialPending = true});
    GameManagerSingleton& gm = field.manager();
    ASSERT_TRUE(gm.isTuto);
    auto* hand = field.rt().CreateObject("HandTuto").AddComponent<RecordingHand>();
    // Wakes the hand before the piece is made, so that it is ready when the lesson needs it.
    field.rt().WakePending();
    gm.tutoState = 0;
    gm.gameSpeed = -0.5f;

    gm.CreateGarbageItemAtIndex(1, 1);
    GarbageItem& piece = *gm.garbageItemsHolder.front().get();
    ASSERT_TRUE(field.game().RunUntil([&] { return piece.isArcFinished; }, 200));
    ASSERT_TRUE(piece.shadowGarbage) << "a sideways guide shows the way when the piece lands";
    const GarbageItem* sideGuide = piece.shadowGarbage.get();
    EXPECT_TRUE(sideGuide->isShadow);
    EXPECT_FLOAT_EQ(sideGuide->spriteRenderer->color.a, 0.5f);
    EXPECT_TRUE(gm.garbageItemsHolder.size() == 1 && gm.swipeGarbageItems.size() == 1) << "guides join no list";
    field.Frames(10);
    EXPECT_LT(piece.shadowGarbage->transform().position().x, 0.0f) << "the guide slides left";

    // The test never sets the speed to 0 itself; the lesson does. RunUntil gives false after 600
    // frames if that does not happen.
    ASSERT_TRUE(field.game().RunUntil([&] { return gm.gameSpeed == 0.0f; }, 600)) << "below the middle all stops";
    EXPECT_LT(piece.transform().position().y, 0.0f);
    const float stoppedAt = piece.transform().position().y;
    field.Frames(30);
    EXPECT_NEAR(piece.transform().position().y, stoppedAt, 0.01f);

    // A right swipe is not what the lesson asks for.
    field.Release(field.FieldPoint(), 200.0f);
    field.SettleMoves();
    EXPECT_EQ(piece.column, 0.0f);
    EXPECT_FALSE(piece.tutoSwipe);

    // Checked before the moves settle: the hint comes with the accepted swipe, not with the
    // arrival in the side column.
    field.Release(field.FieldPoint(), -200.0f);
    EXPECT_TRUE(piece.tutoSwipe);
    EXPECT_EQ(hand->swipeDownHints, 1);
    field.SettleMoves();
    EXPECT_EQ(piece.transform().position().x, ConstVars::klvl2Position1);
    EXPECT_TRUE(gm.swipeGarbageItems.empty()) << "a piece that has done its lesson leaves the swipe list";
    ASSERT_TRUE(piece.shadowGarbage);
    EXPECT_TRUE(piece.shadowGarbage->isShadowDown) << "now a guide glides down from it";

    // A second kind of stop: stopGarbge holds this one piece, between -2.2 and -2.0, and the flag
    // stays set until the tap.
    ASSERT_TRUE(field.game().RunUntil([&] { return piece.stopGarbge; }, 600));
    EXPECT_LT(piece.transform().position().y, -2.0f);
    EXPECT_GT(piece.transform().position().y, -2.2f);
    const float heldAt = piece.transform().position().y;
    field.Frames(30);
    EXPECT_FLOAT_EQ(piece.transform().position().y, heldAt);

    // Although the piece has left the swipe list, a tap still reaches it, clears the hold and
    // sends it down.
    field.Release(field.FieldPoint(), 0.0f);
    EXPECT_TRUE(piece.isAccelerated);
    EXPECT_FALSE(piece.stopGarbge);
}

} // namespace
