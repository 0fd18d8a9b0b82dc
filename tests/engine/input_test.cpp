/*
 * Feeds raw touch events and back presses to Input and checks the touches it shows frame by frame.
 * Each test queues events, calls BeginFrame to turn them into that frame's state, then reads
 * phases, positions and ids. Without a BeginFrame between them, checks would see the same frame
 * twice.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(InputTest, TapShowsBeganThenEndedAcrossTwoFramesEvenWhenQueuedTogether) {
    Input input;
    input.QueueTouch(Input::RawKind::Down, 0, {100, 200});
    input.QueueTouch(Input::RawKind::Up, 0, {100, 200});
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // Nothing new is queued here: the lift was held back from the first frame so that Began could
    // be seen, and is delivered now.
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTest, SwipeMovesThenRestsThenEndsWithItsTravel) {
    Input input;
    input.QueueTouch(Input::RawKind::Down, 0, {100, 500});
    input.BeginFrame();
    input.QueueTouch(Input::RawKind::Move, 0, {140, 500});
    input.QueueTouch(Input::RawKind::Move, 0, {180, 505});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Both moves fall in one frame, so the delta spans them: from (100, 500) to (180, 505) is (80,
    // 5).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(80, 5));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.QueueTouch(Input::RawKind::Up, 0, {300, 505});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // The lift carries its own position, which counts although no move to 300 was queued.
    EXPECT_EQ(input.GetTouch(0).position, Vector2(300, 505));
}

TEST(InputTest, FingersKeepTheirIdsAndTheBackKeyLastsOneFrame) {
    Input input;
    input.QueueTouch(Input::RawKind::Down, 0, {10, 10});
    input.QueueTouch(Input::RawKind::Down, 3, {50, 50});
    input.QueueBack();
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    // Index and finger id are different things: the second finger down sits at index 1 but keeps
    // id 3.
    EXPECT_EQ(input.GetTouch(1).fingerId, 3);
    EXPECT_TRUE(input.backPressed());
    input.QueueTouch(Input::RawKind::Cancel, 3, {50, 50});
    input.BeginFrame();
    EXPECT_FALSE(input.backPressed());
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Cancelled);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

} // namespace

namespace {

// A replay or a broken driver may press any number of fingers at once.
TEST(InputTest, FingersBeyondTheLimitAreIgnoredUntilOneLifts) {
    Input input;
    // Presses arrive in id order, so finger 0 is among those held and 99999 among those ignored,
    // which the lifts below rely on.
    for (int finger = 0; finger < 100000; ++finger) input.QueueTouch(Input::RawKind::Down, finger, {1, 1});
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), static_cast<int>(Input::kMaxTouches));
    // An ignored finger's moves and lifts change nothing; a held one lifts and makes room.
    input.QueueTouch(Input::RawKind::Up, 99999, {2, 2});
    input.QueueTouch(Input::RawKind::Up, 0, {2, 2});
    // The first frame shows finger 0 as ended and the second drops it, so the count falls only
    // after both.
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), static_cast<int>(Input::kMaxTouches) - 1);
    input.QueueTouch(Input::RawKind::Down, 123456, {3, 3});
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), static_cast<int>(Input::kMaxTouches));
    EXPECT_EQ(input.touches().back().fingerId, 123456);
}

} // namespace
