/*
 * Runs path tweens through a real Runtime and counts their timing in frames instead of reading a
 * clock. Each test creates a mover, starts a tween on it and advances game time only by calling
 * Frame, then looks at the position and at counters raised by the completion callbacks. The
 * callbacks capture locals of the test by reference, so the frames that may call them have to run
 * inside that test. A tween of half a second is expected to end in its thirtieth frame.
 */
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/tween/path_tween.h"
#include "tests/support/frame_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

using namespace engine;

namespace {

using testsupport::kFrame;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { rt.SetRenderBackend(&backend); }

    Runtime rt;
    NullRenderBackend backend{1080, 1920};
};

struct PathCase {
    const char* label;
    std::vector<Vector3> points;
    int frames;      // duration in frames
    int middleFrame; // frame at which the middle point is passed, from its share of the arc length
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.label; }

// Takes the parameter interface alone, because TestWithParam would bring in ::testing::Test a
// second time beside the fixture's own.
class PathTweenTest : public TweenTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTweenTest, PassesEveryPointAtConstantSpeedAndArrivesOnTime) {
    const PathCase& c = GetParam();
    GameObject& mover = rt.CreateObject("Mover");
    int completions = 0;
    long completedIn = 0;
    // The duration is a whole number of frames and the runtime is fresh, so the frame count noted
    // in the callback can be compared directly with the case's frames.
    PathTween::MoveAlongPath(mover, c.points, static_cast<float>(c.frames) * kFrame, [&] {
        ++completions;
        completedIn = rt.time().frameCount;
    });
    EXPECT_EQ(mover.transform.position(), c.points.front()) << "starts on the first point at once";

    std::vector<float> steps;
    Vector3 previous = mover.transform.position();
    for (int frame = 1; frame <= c.frames; ++frame) {
        rt.Frame(kFrame);
        const Vector3 here = mover.transform.position();
        // This is the straight distance between two frames, slightly shorter than the arc on a
        // bend, one reason the check below allows 2 percent.
        steps.push_back(Vector3::Distance(previous, here));
        previous = here;
        if (frame == c.middleFrame) {
            EXPECT_NEAR(here.x, c.points[1].x, 2e-3f);
            EXPECT_NEAR(here.y, c.points[1].y, 2e-3f);
        }
        if (frame < c.frames) {
            // An assertion that ends the test here reports the first early frame only, not every
            // frame after it.
            ASSERT_EQ(completions, 0) << "completed early, in frame " << frame;
        }
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedIn, c.frames);
    EXPECT_EQ(mover.transform.position(), c.points.back()) << "lands exactly on the last point";

    // For the uneven line the mean is 5 units / 50 frames = 0.1, so each step may differ from it
    // by 0.002.
    const float mean = std::accumulate(steps.begin(), steps.end(), 0.0f) / static_cast<float>(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i], mean, 0.02f * mean) << "frame " << i + 1;
    }

    for (int i = 0; i < 10; ++i) rt.Frame(kFrame);
    EXPECT_EQ(completions, 1) << "completion is called once";
    EXPECT_EQ(mover.transform.position(), c.points.back());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathTweenTest,
    ::testing::Values(
        // The curve's own parameter runs four times faster on the long segment: only the arc-length
        // table keeps the speed even. The middle point is a fifth of the way along.
        PathCase{"UnevenStraightLine", {{0, 0}, {1, 0}, {5, 0}}, 50, 10},
        // Symmetric, so the top is passed halfway.
        PathCase{"Arch", {{0, 0}, {2, 2}, {4, 0}}, 60, 30}),
    [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.label); });

TEST_F(TweenTest, CompletionMayStartTheNextTweenOrDestroyTheObject) {
    GameObject& mover = rt.CreateObject("Mover");
    const ObjectHandle handle(&mover);
    const Vector3 a{0, 0};
    const Vector3 b{3, 1};
    int outward = 0;
    int back = 0;
    PathTween::MoveAlongPath(mover, {a, b}, 0.5f, [&] {
        ++outward;
        // Starts from inside the first tween's completion, so the component has to cope with being
        // given a new path while it is still reporting the old one.
        PathTween::MoveAlongPath(mover, {b, a}, 0.5f, [&] {
            ++back;
            mover.Destroy();
        });
    });

    for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
    EXPECT_EQ(outward, 1);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(mover.transform.position(), b);
    EXPECT_EQ(mover.components().size(), 1u) << "the second tween reuses the component";

    // Started in frame 30, the return counts its half second from there.
    for (int i = 0; i < 29; ++i) rt.Frame(kFrame);
    EXPECT_EQ(back, 0);
    // Must hold before the position is read: if the object were already gone, the mover reference
    // would dangle.
    ASSERT_TRUE(handle);
    EXPECT_GT(Vector3::Distance(mover.transform.position(), a), 0.0f);
    // The sixtieth frame ends the return and destroys the mover; from here on only the handle and
    // the counters may be used.
    rt.Frame(kFrame);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(handle);
    for (int i = 0; i < 5; ++i) rt.Frame(kFrame); // the tween must be gone from its system too
    EXPECT_EQ(outward, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(TweenTest, StoppedReplacedOrFrozenTweensDoNotMoveOn) {
    GameObject& mover = rt.CreateObject("Mover");
    int completions = 0;
    auto* tween = PathTween::MoveAlongPath(mover, {{0, 0}, {1, 0}}, 0.5f, [&] { ++completions; });

    rt.time().timeScale = 0.0f;
    // Thirty frames would finish the tween if it ran on unscaled time.
    for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
    EXPECT_EQ(mover.transform.position(), Vector3(0, 0)) << "game time stands still";
    rt.time().timeScale = 1.0f;

    // A third of the duration, so the tween is stopped well under way.
    for (int i = 0; i < 10; ++i) rt.Frame(kFrame);
    tween->Stop();
    const Vector3 stoppedAt = mover.transform.position();
    EXPECT_GT(stoppedAt.x, 0.0f);
    for (int i = 0; i < 40; ++i) rt.Frame(kFrame);
    EXPECT_EQ(mover.transform.position(), stoppedAt);
    EXPECT_FALSE(tween->isPlaying());

    int replacements = 0;
    PathTween::MoveAlongPath(mover, {{0, 0}, {0, 1}}, 0.5f, [&] { ++completions; });
    // Replaces the tween above before any frame has run. The two paths end at y = 1 and y = -1, so
    // the final position tells which one moved the object.
    PathTween::MoveAlongPath(mover, {{0, 0}, {0, -1}}, 0.5f, [&] { ++replacements; });
    for (int i = 0; i < 40; ++i) rt.Frame(kFrame);
    // The stopped and the replaced tween share this counter, so zero shows that neither reported
    // completion.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(replacements, 1);
    EXPECT_EQ(mover.transform.position(), Vector3(0, -1));
}

} // namespace
