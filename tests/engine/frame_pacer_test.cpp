#include "engine/core/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

/// Runs frames that each take `work` seconds and sleep what the pacer says; returns when the
/// last one starts.
double RunFrames(engine::FramePacer& pacer, double start, int frames, double work, bool changed, bool calm = false) {
    double now = start;
    for (int i = 0; i < frames; ++i) {
        now += work;
        now += pacer.FrameEnded(now, changed, calm);
    }
    return now;
}

} // namespace

TEST(FramePacerTest, FastFramesSleepToTheDisplaysRateAndSlowOnesDoNotRush) {
    struct Case {
        const char* what;
        double work;
        double expectedSeconds; // for 120 frames
    };
    const Case cases[] = {
        {"a frame far under its budget waits for its deadline", 0.002, 120 * kPeriod},
        {"a frame that takes its whole budget waits for nothing", kPeriod, 120 * kPeriod},
        // Late frames start the next one at once and never try to make up the lost time.
        {"a frame of twice its budget runs at half the rate", 2 * kPeriod, 120 * 2 * kPeriod},
    };
    for (const Case& c : cases) {
        engine::FramePacer pacer(kPeriod);
        const double start = RunFrames(pacer, 100.0, 1, c.work, true);
        const double end = RunFrames(pacer, start, 120, c.work, true);
        EXPECT_NEAR(end - start, c.expectedSeconds, kPeriod * 1.01) << c.what;
    }
}

TEST(FramePacerTest, TheFrameAfterTheFirstStartsAtOnceAndTheOnesAfterItAtTheDisplaysRate) {
    // A start's first frame loads its first screen; the menu it opens must not wait a period more.
    engine::FramePacer pacer(kPeriod);
    EXPECT_EQ(pacer.FrameEnded(0.2, true), 0.0);
    EXPECT_NEAR(pacer.FrameEnded(0.2 + 0.004, true), kPeriod - 0.004, 1e-9);
    EXPECT_NEAR(pacer.FrameEnded(0.2 + kPeriod + 0.001, true), kPeriod - 0.001, 1e-9);
}

TEST(FramePacerTest, AStallIsNotFollowedByABurstOfFrames) {
    engine::FramePacer pacer(kPeriod);
    double now = RunFrames(pacer, 0.0, 10, 0.001, true);
    now += 0.5; // the window was dragged
    now += pacer.FrameEnded(now, true);
    // The frames after the stall are paced again at once.
    const double waited = pacer.FrameEnded(now + 0.001, true);
    EXPECT_NEAR(waited, kPeriod - 0.001, 1e-9);
}

TEST(FramePacerTest, UnchangedFramesSlowTheLoopAndTheFirstChangeRestoresIt) {
    engine::FramePacer pacer(kPeriod);
    pacer.SetIdlePeriod(1.0 / 20.0);
    double now = RunFrames(pacer, 0.0, 5, 0.001, true);
    EXPECT_EQ(pacer.currentPeriod(), kPeriod);
    now = RunFrames(pacer, now, engine::FramePacer::kUnchangedFramesBeforeIdle - 1, 0.001, false);
    EXPECT_EQ(pacer.currentPeriod(), kPeriod) << "slows only after half a second without a change";
    now = RunFrames(pacer, now, 1, 0.001, false);
    EXPECT_EQ(pacer.currentPeriod(), 1.0 / 20.0);
    const double idleStart = now;
    now = RunFrames(pacer, now, 20, 0.001, false);
    EXPECT_NEAR(now - idleStart, 1.0, 1.0 / 20.0 + 1e-9);
    RunFrames(pacer, now, 1, 0.001, true);
    EXPECT_EQ(pacer.currentPeriod(), kPeriod);
}

TEST(FramePacerTest, CalmFramesTakeTheCalmRateAtOnceAndTheFirstFrameThatIsNotCalmRestoresTheDisplaysRate) {
    constexpr double kCalm = 1.0 / 30.0;
    constexpr double kIdle = 1.0 / 20.0;
    struct Case {
        const char* what;
        bool changed;
        bool calm;
        double expectedPeriod;
    };
    const Case cases[] = {
        {"moving, not calm: the display's rate", true, false, kPeriod},
        {"moving, calm: the calm rate", true, true, kCalm},
        {"still, not calm: the idle rate", false, false, kIdle},
        {"still and calm: the slower of the two", false, true, kIdle},
    };
    for (const Case& c : cases) {
        engine::FramePacer pacer(kPeriod);
        pacer.SetCalmPeriod(kCalm);
        pacer.SetIdlePeriod(kIdle);
        double now = RunFrames(pacer, 0.0, engine::FramePacer::kUnchangedFramesBeforeIdle, 0.001, c.changed, c.calm);
        EXPECT_EQ(pacer.currentPeriod(), c.expectedPeriod) << c.what;
        const double start = now;
        now = RunFrames(pacer, now, 30, 0.001, c.changed, c.calm);
        EXPECT_NEAR(now - start, 30 * c.expectedPeriod, c.expectedPeriod + 1e-9) << c.what;
        // A touch, a game starting: the very next frame is paced at the display's rate again.
        RunFrames(pacer, now, 1, 0.001, true, false);
        EXPECT_EQ(pacer.currentPeriod(), kPeriod) << c.what;
    }
}
