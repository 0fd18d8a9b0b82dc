/*
 * Checks the animator by stepping a headless runtime at a fixed frame time and noting which clip
 * marks reach a listener, and in which frame. Each test builds its clips and controller first,
 * then hands them to an object that is woken with the animator and a listener attached. Frame
 * numbers therefore measure play time, clock choice and state changes exactly. Later cases let the
 * listener change the animator or destroy its object in the middle of a step.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/frame_step.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using testsupport::kFrame;

/// Remembers which marks reached its object, and in which frame.
class MarkListener : public Component {
public:
    struct Heard {
        std::string name;
        long frame;
    };
    std::vector<Heard> heard;
    // Optional; when empty, marks are only recorded.
    std::function<void(const std::string&)> reaction;

    void OnAnimationEvent(const std::string& eventName) override {
        // Recorded before the reaction runs, since the reaction may switch the state or destroy
        // this object.
        heard.push_back({eventName, time().frameCount});
        if (reaction) reaction(eventName);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) out.push_back(h.name);
        return out;
    }
    std::vector<long> frames() const {
        std::vector<long> out;
        for (const Heard& h : heard) out.push_back(h.frame);
        return out;
    }
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

// The only state is also the one the animator starts in, so no trigger is needed to get the clip
// playing.
std::shared_ptr<AnimatorController> OneState(std::shared_ptr<const AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Main", std::move(clip));
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() { rt.SetRenderBackend(&backend); }

    /// An object with an animator playing `controller` and a listener, awake and ready.
    Animator& MakeAnimated(std::shared_ptr<const AnimatorController> controller, MarkListener** listener = nullptr,
                           const std::string& name = "Animated") {
        GameObject& object = rt.CreateObject(name);
        auto* animator = object.AddComponent<Animator>();
        // The controller is set before the wake, so the animator is already in its first state
        // when this returns.
        animator->controller = std::move(controller);
        auto* heard = object.AddComponent<MarkListener>();
        // The object owns the listener; the pointer handed out is good only while that object
        // lives.
        if (listener) *listener = heard;
        rt.WakePending();
        return *animator;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) rt.Frame(kFrame);
    }

    Runtime rt;
    NullRenderBackend backend{1080, 1920};
};

// 0.505 s lies between frame 30 (0.5 s) and frame 31 (0.5167 s), so the frame it fires in is
// unambiguous whatever the float rounding of the steps.
constexpr float kMark = 0.505f;

TEST_F(AnimatorTest, MarkFiresOnceInTheFrameItIsReachedAndOncePerLoop) {
    auto clip = Clip("Pulse", 1.0f, true);
    clip->AddEvent(kMark, "ping");
    MarkListener* listener = nullptr;
    MakeAnimated(OneState(clip), &listener);

    Frames(200);
    // The first pass reaches the mark in frame 31, and each loop of 1 s adds 60 frames. The next
    // would be 211, beyond the 200 frames run.
    EXPECT_EQ(listener->frames(), (std::vector<long>{31, 91, 151}));
}

struct ClockCase {
    const char* label;
    AnimatorUpdateMode mode;
    float speed;
    float timeScale;
    // The frame is the mark's time divided by the effective speed, rounded up to a whole frame. At
    // double speed 0.505 s takes 0.2525 s, or 15.15 frames, so it fires in 16; at half time scale
    // it takes 1.01 s, or 60.6 frames, so in 61.
    long expectedFrame; // 0: never within the run
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.label; }

// Joins the fixture's helpers with a parameter, which TEST_P needs from its class.
class AnimatorClockTest : public AnimatorTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClockTest, MarkIsReachedAfterItsTimeOnTheChosenClock) {
    const ClockCase& c = GetParam();
    auto clip = Clip("Once", 2.0f, false);
    clip->AddEvent(kMark, "ping");
    MarkListener* listener = nullptr;
    Animator& animator = MakeAnimated(OneState(clip), &listener);
    animator.speed = c.speed;
    animator.updateMode = c.mode;
    rt.time().timeScale = c.timeScale;

    // 150 frames are 2.5 s, well past the slowest expected mark at frame 61. The clip does not
    // loop, so a mark heard twice would be an error.
    Frames(150);
    if (c.expectedFrame == 0) {
        EXPECT_TRUE(listener->heard.empty());
        // A stopped clock must hold the pose at the start, not merely keep the mark silent.
        EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
    } else {
        EXPECT_EQ(listener->frames(), std::vector<long>{c.expectedFrame});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, AnimatorClockTest,
    ::testing::Values(ClockCase{"NormalSpeed", AnimatorUpdateMode::Normal, 1.0f, 1.0f, 31},
                      ClockCase{"DoubleSpeedHalvesTheWait", AnimatorUpdateMode::Normal, 2.0f, 1.0f, 16},
                      ClockCase{"HalfTimeScaleDoublesIt", AnimatorUpdateMode::Normal, 1.0f, 0.5f, 61},
                      ClockCase{"FrozenGameFreezesNormalMode", AnimatorUpdateMode::Normal, 1.0f, 0.0f, 0},
                      ClockCase{"SpeedZeroHolds", AnimatorUpdateMode::Normal, 0.0f, 1.0f, 0},
                      ClockCase{"UnscaledRunsWhileFrozen", AnimatorUpdateMode::Unscaled, 1.0f, 0.0f, 31},
                      ClockCase{"UnscaledTakesItsSpeed", AnimatorUpdateMode::Unscaled, 2.0f, 0.0f, 16}),
    [](const ::testing::TestParamInfo<ClockCase>& param) { return std::string(param.param.label); });

TEST_F(AnimatorTest, LongStepFiresEveryMarkPassedInOrderAcrossLoopWraps) {
    auto clip = Clip("Spin", 0.4f, true);
    // Added out of time order on purpose: the firing order must come from the times.
    clip->AddEvent(0.3f, "b").AddEvent(0.0f, "start").AddEvent(0.1f, "a");
    MarkListener* listener = nullptr;
    Animator& animator = MakeAnimated(OneState(clip), &listener);
    animator.speed = 5.0f; // each 0.1 s frame plays 0.5 s of the clip

    rt.Frame(0.1f);
    // The step plays from 0 to 0.5 s: start at 0, a at 0.1, b at 0.3, then the wrap at 0.4 gives
    // start again and a at 0.5. The end of a step counts as reached.
    EXPECT_EQ(listener->names(), (std::vector<std::string>{"start", "a", "b", "start", "a"}));
    listener->heard.clear();
    rt.Frame(0.1f);
    // From 0.5 to 1.0 s the marks fall at 0.7, 0.8 and 0.9. The a at 0.5 already fired as the end
    // of the last step and must not repeat.
    EXPECT_EQ(listener->names(), (std::vector<std::string>{"b", "start", "a"}));
}

TEST_F(AnimatorTest, TriggersMoveBetweenStates) {
    auto idle = Clip("Idle", 1.0f, true);
    auto jump = Clip("Jump", 0.5f, false);
    jump->AddEvent(0.0f, "takeoff");
    auto hit = Clip("Hit", 0.2f, false);
    auto controller = std::make_shared<AnimatorController>();
    // The third argument names the state to go to when the clip ends. Jump leads back to Idle,
    // while Hit has no exit and holds its last pose.
    controller->AddState("Idle", idle).AddState("Jump", jump, "Idle").AddState("Hit", hit);
    controller->AddTransition("Idle", "Jump", "Jump").AddAnyStateTransition("Hit", "Hit");
    MarkListener* listener = nullptr;
    Animator& animator = MakeAnimated(controller, &listener);
    ASSERT_EQ(animator.currentState(), "Idle");

    animator.SetTrigger("Jump");
    rt.Frame(kFrame); // frame 1
    EXPECT_TRUE(animator.IsInState("Jump"));
    EXPECT_FALSE(animator.IsTriggerSet("Jump")) << "the transition takes its trigger";
    EXPECT_EQ(listener->frames(), std::vector<long>{1}) << "a mark at 0 fires as the state starts";

    // Half a second of play after the frame it began in, the clip ends and the exit leads back.
    Frames(29);
    EXPECT_TRUE(animator.IsInState("Jump"));
    // Frame 1 only started Jump, so frame 30 stands at 29/60 s and this one reaches 30/60, the
    // full 0.5 s.
    rt.Frame(kFrame);
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.SetTrigger("Hit");
    rt.Frame(kFrame);
    EXPECT_TRUE(animator.IsInState("Hit")) << "from any state";

    // No transition leaves Hit on Jump: the trigger waits until it is reset.
    animator.SetTrigger("Jump");
    // Half a second is well past Hit's 0.2 s, so this also shows that a state without an exit
    // stays after its clip has ended.
    Frames(30);
    EXPECT_TRUE(animator.IsInState("Hit"));
    EXPECT_TRUE(animator.IsTriggerSet("Jump"));
    // Idle does have a transition on Jump. Left set, the trigger would be taken as soon as Play
    // returns the animator there.
    animator.ResetTrigger("Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));

    animator.Play("Idle");
    EXPECT_TRUE(animator.IsInState("Idle"));
    rt.Frame(kFrame);
    EXPECT_TRUE(animator.IsInState("Idle")) << "a reset trigger fires nothing";
}

TEST_F(AnimatorTest, TracksPoseTheObjectAndItsChildren) {
    auto silence = Log::SetSink([](LogLevel, std::string_view) {}); // the pictures are not on disk here
    // Track paths are relative to the animator's object: an empty path is Critter itself, and
    // Face/Eyes goes down through its children by name.
    GameObject& root = rt.CreateObject("Critter");
    GameObject& face = rt.CreateObject("Face", &root.transform);
    GameObject& eyes = rt.CreateObject("Eyes", &face.transform);
    GameObject& mouth = rt.CreateObject("Mouth", &face.transform);
    auto* faceRenderer = face.AddComponent<SpriteRenderer>();
    auto* eyesRenderer = eyes.AddComponent<SpriteRenderer>();

    // One track aims at a child that does not exist and must not disturb the others. The sprite
    // keys are given in reverse, so they too have to be put in time order.
    auto clip = Clip("Blink", 1.0f, false);
    clip->AddCurve("", AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 2.0f}})
        .AddCurve("", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {1.0f, 90.0f}})
        .AddCurve("Face", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.5f, 3.0f}, {1.0f, 1.0f}})
        .AddColorCurve("Face", {{0.0f, Color::White()}, {1.0f, Color::Black()}})
        .AddCurve("Face/Eyes", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {1.0f, 0.0f}})
        .AddSpriteCurve("Face/Eyes", {{0.6f, "Eyes/closed"}, {0.0f, "Eyes/open"}})
        .AddActiveCurve("Face/Mouth", {{0.0f, true}, {0.25f, false}})
        .AddCurve("Face/Missing", AnimatedProperty::PositionY, {{0.0f, 5.0f}});
    auto* animator = root.AddComponent<Animator>();
    animator->controller = OneState(clip);
    rt.WakePending();

    Frames(30); // half a second of play
    EXPECT_NEAR(root.transform.localPosition.x, 1.0f, 1e-4f);
    EXPECT_NEAR(root.transform.localRotation, 45.0f, 1e-3f);
    // Half a second is exactly the middle key, so the scale stands at its peak of 3.
    EXPECT_NEAR(face.transform.localScale.y, 3.0f, 1e-3f);
    EXPECT_NEAR(faceRenderer->color.g, 0.5f, 1e-4f);
    // White and black share an alpha of 1, so blending the colour must leave it unchanged.
    EXPECT_NEAR(faceRenderer->color.a, 1.0f, 1e-6f);
    EXPECT_NEAR(eyesRenderer->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(eyesRenderer->sprite.path, "Eyes/open") << "sprites step, they do not blend";
    // The switch key at 0.25 s has passed; like sprites, active flags step.
    EXPECT_FALSE(mouth.activeSelf());

    Frames(10);
    // Frame 40 is at 0.667 s, past the sprite key at 0.6.
    EXPECT_EQ(eyesRenderer->sprite.path, "Eyes/closed");
    // The scale falls from 3 to 1 over the second half: 0.167 s of those 0.5 s takes off 0.667,
    // leaving about 2.333.
    EXPECT_NEAR(face.transform.localScale.y, 3.0f - 2.0f * (40.0f / 60.0f - 0.5f) / 0.5f, 1e-3f);

    Frames(60); // long past the end: the last pose holds
    EXPECT_FLOAT_EQ(root.transform.localPosition.x, 2.0f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
    // Puts back the sink that SetSink returned at the start, so later tests log as before.
    Log::SetSink(silence);
}

TEST_F(AnimatorTest, HandlersMayPlayOrSetTriggers) {
    auto first = Clip("First", 1.0f, true);
    first->AddEvent(0.1f, "switch");
    auto second = Clip("Second", 1.0f, true);
    second->AddEvent(0.0f, "second-start").AddEvent(0.1f, "back");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("First", first).AddState("Second", second);
    controller->AddTransition("Second", "Back", "First");
    MarkListener* listener = nullptr;
    Animator& animator = MakeAnimated(controller, &listener);
    // Installed after MakeAnimated because it refers to the animator created there.
    listener->reaction = [&](const std::string& name) {
        if (name == "switch") animator.Play("Second");
        if (name == "back") animator.SetTrigger("Back");
    };

    Frames(6); // 0.1 s of play is reached in frame 6
    ASSERT_EQ(listener->names(), std::vector<std::string>{"switch"});
    EXPECT_TRUE(animator.IsInState("Second")) << "Play takes effect at once";
    // Begun in frame 6, the state fires its mark at 0 in its first step and counts from frame 7.
    Frames(6);
    Frames(1);
    // Second plays its first sixtieth in frame 7 and reaches 0.1 s in frame 12, where the handler
    // sets the trigger. The transition is taken in frame 13, the one just run.
    EXPECT_TRUE(animator.IsInState("First")) << "the trigger set by a handler is taken in the next step";
    EXPECT_EQ(listener->names(), (std::vector<std::string>{"switch", "second-start", "back"}));
    EXPECT_EQ(listener->frames(), (std::vector<long>{6, 7, 12}));
}

TEST_F(AnimatorTest, HandlerThatDestroysItsObjectEndsTheMarksOfTheStep) {
    auto clip = Clip("Pop", 1.0f, true);
    // Both marks share one time, so they fall in the same step and only the destruction separates
    // them.
    clip->AddEvent(0.1f, "pop").AddEvent(0.1f, "later");
    MarkListener* destroyer = nullptr;
    Animator& animator = MakeAnimated(OneState(clip), &destroyer, "Balloon");
    // Added after the destroyer, so it hears a mark only once the destroyer has already reacted to
    // it.
    auto* bystander = animator.gameObject().AddComponent<MarkListener>();
    rt.WakePending();
    destroyer->reaction = [&](const std::string&) { animator.gameObject().Destroy(); };
    // A handle can be tested after the object is gone, where the animator reference would dangle.
    const ObjectHandle balloon(&animator.gameObject());

    // Kept outside the listener, whose own record disappears with the balloon.
    std::vector<std::string> bystanderHeard;
    bystander->reaction = [&](const std::string& name) { bystanderHeard.push_back(name); };
    Frames(6);
    EXPECT_FALSE(balloon) << "gone at the end of the frame";
    EXPECT_EQ(bystanderHeard, std::vector<std::string>{"pop"}) << "the mark that ended it reaches everyone";
    Frames(60); // the animator must be gone from its system too
    EXPECT_TRUE(rt.objects().empty());
}

} // namespace
