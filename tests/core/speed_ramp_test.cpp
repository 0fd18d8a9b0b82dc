// The speed ramp as a game lasts: faster falling and shorter throws, each mode to its limit.
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "tests/core/gameplay_field.h"

#include <gtest/gtest.h>

namespace {

using gameplaytest::GameplayField;

/// Seconds of game time until the predicate holds, at 60 frames a second; -1 past the limit.
float SecondsUntil(GameplayField& field, const std::function<bool()>& reached, float limitSeconds) {
    // A limit of 200 s gives 12000 frames. The loop includes the limit, so the predicate is tested
    // before the first frame and once more after the last.
    const int limit = static_cast<int>(limitSeconds * 60.0f);
    for (int frame = 0; frame <= limit; ++frame) {
        if (reached()) return static_cast<float>(frame) / 60.0f;
        field.Frames(1);
    }
    // A negative result makes the caller's sum miss its expected time, so a ramp that never
    // arrives fails instead of hanging.
    return -1.0f;
}

TEST(SpeedRamp, BasicFallsFasterAndThrowsShorterUntilItsLimits) {
    GameplayField field;
    field.RunWithoutThrowing(1);
    GameManagerSingleton& gm = field.manager();
    field.Seconds(60.0f);
    EXPECT_NEAR(gm.gameSpeed, -1.66f, 0.01f);
    EXPECT_NEAR(gm.arcSpeed, 0.45f, 0.01f);

    const float toLimit = SecondsUntil(field, [&] { return gm.gameSpeed <= -2.8f; }, 200.0f);
    // SecondsUntil counts from its own call, so the time already played is added each time.
    EXPECT_NEAR(60.0f + toLimit, 168.0f, 2.0f);
    const float shortestAt = SecondsUntil(field, [&] { return gm.arcSpeed < 0.07f; }, 60.0f);
    EXPECT_NEAR(60.0f + toLimit + shortestAt, 186.0f, 2.0f);

    field.Seconds(30.0f);
    // The limits are tested before each step, so they are passed by one frame's step at most.
    EXPECT_GT(gm.gameSpeed, -2.8f - 0.001f);
    // From 0.45 at 60 s to 0.07 at 186 s is about 0.00005 a frame, inside this tolerance.
    EXPECT_GT(gm.arcSpeed, 0.07f - 0.0001f);
}

TEST(SpeedRamp, ApprenticeStopsFallingFasterAtItsOwnLimit) {
    GameplayField field;
    field.RunWithoutThrowing(4);
    GameManagerSingleton& gm = field.manager();
    EXPECT_FLOAT_EQ(gm.gameSpeed, -0.5f);
    EXPECT_FLOAT_EQ(gm.arcSpeed, 1.4f);

    field.Seconds(30.0f);
    // The shortening is not even: 0.29 in these 30 s, then 0.41 in about 19 s.
    EXPECT_NEAR(gm.arcSpeed, 1.11f, 0.01f);
    const float throwAtLimit = SecondsUntil(field, [&] { return gm.arcSpeed < 0.7f; }, 60.0f);
    EXPECT_NEAR(30.0f + throwAtLimit, 49.0f, 1.0f);
    const float fallAtLimit = SecondsUntil(field, [&] { return gm.gameSpeed <= -1.2f; }, 60.0f);
    // Here the throws reach their limit before the falling does, the reverse of Basic.
    EXPECT_NEAR(30.0f + throwAtLimit + fallAtLimit, 70.0f, 1.0f);

    field.Seconds(20.0f);
    EXPECT_GT(gm.gameSpeed, -1.2f - 0.001f);
    EXPECT_GT(gm.arcSpeed, 0.7f - 0.01f);
}

TEST(SpeedRamp, SlowMotionHalvesTheRampInRealTime) {
    GameplayField normal;
    normal.RunWithoutThrowing(1);
    normal.Seconds(20.0f);

    GameplayField slow;
    slow.RunWithoutThrowing(1);
    slow.rt().time().timeScale = 0.5f;
    // Seconds counts frames, not scaled time: these 2400 frames at half scale carry 20 s of game
    // time.
    slow.Seconds(40.0f);

    EXPECT_NEAR(slow.manager().gameSpeed, normal.manager().gameSpeed, 1e-4f);
    EXPECT_NEAR(slow.manager().arcSpeed, normal.manager().arcSpeed, 1e-4f);
}

TEST(SpeedRamp, NothingMovesOutsideAGame) {
    GameplayField field;
    GameManagerSingleton& gm = field.manager();
    // Only the difficulty is set and isGameplay is not switched on, so the level's starting speeds
    // must stay as they are.
    gm.SetDifficultyConfig(2);
    field.Seconds(5.0f);
    EXPECT_FLOAT_EQ(gm.gameSpeed, -1.3f);
    EXPECT_FLOAT_EQ(gm.arcSpeed, 0.53f);
}

} // namespace
