/*
 * Checks the frame loop and what hangs on it: the order of phases, object lifetime and lookup,
 * routines, screens, templates, transforms and seeded random numbers. Probe components and a probe
 * system write lines through Note into the fixture's journal, so the order of calls can be
 * compared as a list of strings. Tests create objects, call WakePending to run Awake, then step
 * frames by hand; Start waits for the first frame. A routine that waits for the next frame resumes
 * between Update and LateUpdate.
 */
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/single_instance.h"
#include "engine/render/render_backend.h"
#include "tests/support/frame_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using testsupport::kFrame;

// Global because the probes hold no reference to the fixture. SetUp points it at the fixture's
// journal and TearDown clears it, so components destroyed later, along with the runtime, write
// nothing.
std::vector<std::string>* gJournal = nullptr;

void Note(const std::string& what) {
    if (gJournal) gJournal->push_back(what);
}

class Journaled : public Component {
public:
    explicit Journaled(std::string label) : label_(std::move(label)) {}
    void Awake() override { Note(label_ + ".Awake"); }
    void Start() override { Note(label_ + ".Start"); }
    void Update() override { Note(label_ + ".Update"); }
    void LateUpdate() override { Note(label_ + ".LateUpdate"); }
    void OnDestroy() override { Note(label_ + ".OnDestroy"); }

private:
    std::string label_;
};

// Suspends once before it notes anything, so a routine started in frame 1 first shows in the
// journal of frame 2.
class RoutineProbe : public Component {
public:
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        co_await NextFrame{};
        Note("routine");
    }
};

// Marks where the fixed step, the animation step and drawing fall among the component callbacks.
class DrawProbe : public RuntimeSystem {
public:
    explicit DrawProbe(Runtime&) {}
    void OnFixedStep(float) override { Note("physics"); }
    void OnAnimationStep() override { Note("animation"); }
    void OnDraw(DrawList&) override { Note("draw"); }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        gJournal = &journal;
        rt.SetRenderBackend(&backend);
    }
    void TearDown() override { gJournal = nullptr; }

    // The order of these members matters: they are destroyed in reverse, so the runtime goes while
    // the backend it was given and the journal still exist.
    std::vector<std::string> journal;
    NullRenderBackend backend{1080, 1920};
    Runtime rt;
};

TEST_F(RuntimeTest, FrameRunsItsPhasesInOrderAndComponentsInCreationOrder) {
    rt.System<DrawProbe>();
    rt.CreateObject("second-made-first").AddComponent<Journaled>("a");
    auto& b = rt.CreateObject("b");
    b.AddComponent<Journaled>("b");
    b.AddComponent<RoutineProbe>();
    rt.WakePending();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "b.Awake"}));
    journal.clear();

    // Start runs inside the frame, after physics and before the first Update. Both Starts come
    // before either Update, so a component may count on its neighbours having started.
    rt.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"physics", "a.Start", "b.Start", "a.Update", "b.Update",
                                                 "a.LateUpdate", "b.LateUpdate", "animation", "draw"}));
    journal.clear();
    rt.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"physics", "a.Update", "b.Update", "routine", "a.LateUpdate",
                                                 "b.LateUpdate", "animation", "draw"}));
}

TEST_F(RuntimeTest, DestroyedObjectStaysFoundUntilTheEndOfItsFrame) {
    // Destroys its victim in the middle of a frame and looks it up again at once, which shows that
    // Destroy takes effect only when the frame ends.
    struct Destroyer : Component {
        ObjectHandle victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            victim->Destroy();
            sawAliveAfterDestroy = runtime().Find("victim") != nullptr && static_cast<bool>(victim);
        }
    };
    auto& victim = rt.CreateObject("victim");
    victim.AddComponent<Journaled>("victim");
    auto& child = rt.CreateObject("child", &victim.transform);
    // A handle can still be asked after its object has gone, where a plain pointer would dangle.
    ObjectHandle childHandle = &child;
    auto* destroyer = rt.CreateObject("destroyer").AddComponent<Destroyer>();
    destroyer->victim = &victim;
    ObjectHandle handle = &victim;
    rt.WakePending();

    rt.Frame(kFrame);
    EXPECT_TRUE(destroyer->sawAliveAfterDestroy);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle) << "children go with their parent";
    EXPECT_EQ(rt.Find("victim"), nullptr);
    // Counted rather than searched for, so a second OnDestroy for the same object would fail the
    // test too.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "victim.OnDestroy"), 1);
}

TEST_F(RuntimeTest, FindSkipsInactiveObjectsAndMatchesTags) {
    auto& parent = rt.CreateObject("panel");
    auto& button = rt.CreateObject("button", &parent.transform);
    button.tag = "giftButton";
    EXPECT_EQ(rt.FindWithTag("giftButton"), &button);
    // Only the parent is switched off; the button drops out of both searches because an object
    // counts as active only if its parent is.
    parent.SetActive(false);
    EXPECT_EQ(rt.Find("button"), nullptr);
    EXPECT_EQ(rt.FindWithTag("giftButton"), nullptr);
    EXPECT_EQ(rt.FindIncludingInactive("button"), &button);
}

// Waits once on the chosen clock and stores the frame in which it went on; doneAtFrame stays -1
// while the wait lasts. Set mode and seconds before the first frame, since the routine started
// there reads them.
class WaitProbe : public Component {
public:
    enum class Mode { Game, Real } mode = Mode::Game;
    float seconds = 1.0f;
    int doneAtFrame = -1;
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        if (mode == Mode::Game) {
            co_await WaitSeconds{seconds};
        } else {
            co_await WaitRealSeconds{seconds};
        }
        doneAtFrame = static_cast<int>(time().frameCount);
    }
};

TEST_F(RuntimeTest, RoutinesWaitOnTheirClock) {
    struct Case {
        WaitProbe::Mode mode;
        float timeScale;
        int expectedFrame; // -1: never within the run
    };
    // At half speed one game second takes 120 frames, so the wait ends at 1 + 120 = 121. At scale
    // 0 game time stands still and the wait outlasts the run. Real waits ignore the scale.
    const Case cases[] = {
        {WaitProbe::Mode::Game, 1.0f, 61},  {WaitProbe::Mode::Game, 0.5f, 121}, {WaitProbe::Mode::Game, 0.0f, -1},
        {WaitProbe::Mode::Real, 1.0f, 61},  {WaitProbe::Mode::Real, 0.5f, 61},  {WaitProbe::Mode::Real, 0.0f, 61},
    };
    for (const Case& c : cases) {
        // Each row gets its own runtime, so that frame counts and time scales do not carry over.
        Runtime local;
        auto* probe = local.CreateObject("probe").AddComponent<WaitProbe>();
        probe->mode = c.mode;
        local.WakePending();
        local.time().timeScale = c.timeScale;
        // The routine starts in frame 1; one second later is frame 61 at 60 frames a second.
        for (int i = 0; i < 200; ++i) local.Frame(kFrame);
        // One frame either way is allowed, as sixty float steps may add up to slightly more or
        // less than a second. For -1 the tolerance is zero: the routine must not have gone on at
        // all.
        EXPECT_NEAR(probe->doneAtFrame, c.expectedFrame, c.expectedFrame < 0 ? 0 : 1)
            << "mode " << static_cast<int>(c.mode) << " at scale " << c.timeScale;
    }
}

TEST_F(RuntimeTest, RoutinesEndWithTheirComponentAndConditionWaitsResume) {
    struct Waiter : Component {
        bool flag = false;
        int resumed = 0;
        void Start() override { StartRoutine(Run()); }
        Routine Run() {
            // The condition reads the component through this, so the routine must not outlive it;
            // the last check of the test covers that.
            co_await WaitUntil{[this] { return flag; }};
            ++resumed;
            // Far longer than the frames left in this test, so it is Destroy and not a finished
            // wait that brings the routine count to zero.
            co_await WaitSeconds{10.0f};
            ++resumed;
        }
    };
    auto& object = rt.CreateObject("waiter");
    auto* waiter = object.AddComponent<Waiter>();
    rt.WakePending();
    rt.Frame(kFrame);
    rt.Frame(kFrame);
    EXPECT_EQ(waiter->resumed, 0);
    waiter->flag = true;
    rt.Frame(kFrame);
    EXPECT_EQ(waiter->resumed, 1);
    EXPECT_EQ(rt.routines().count(), 1u);
    object.Destroy();
    rt.Frame(kFrame);
    EXPECT_EQ(rt.routines().count(), 0u);
}

TEST_F(RuntimeTest, RoutinesOfAnInactiveObjectWaitUntilItIsActiveAgainAndGoOnWhereTheyWere) {
    // Runs two routines side by side: one records a number for each step it takes, the other has a
    // timed wait that runs out during the pause.
    struct Counter : Component {
        std::vector<int> counted;
        bool waitOver = false;
        void Start() override {
            StartRoutine(Count());
            StartRoutine(WaitASecond());
        }
        Routine Count() {
            for (int i = 0;; ++i) {
                counted.push_back(i);
                co_await NextFrame{};
            }
        }
        Routine WaitASecond() {
            co_await WaitSeconds{1.0f};
            waitOver = true;
        }
    };
    auto& parent = rt.CreateObject("parent");
    auto& child = rt.CreateObject("child");
    child.transform.SetParent(&parent.transform);
    auto* counter = child.AddComponent<Counter>();
    rt.WakePending();
    rt.Frame(kFrame);
    const std::vector<int> before = counter->counted;
    ASSERT_FALSE(before.empty());

    // Switching off a parent switches off its children's routines too.
    parent.SetActive(false);
    // Ninety frames are 1.5 s, so the one-second wait runs out while the object is off.
    for (int i = 0; i < 90; ++i) rt.Frame(kFrame);
    EXPECT_EQ(counter->counted, before) << "no step while inactive";
    EXPECT_FALSE(counter->waitOver) << "a wait that ended meanwhile waits for the object too";
    EXPECT_EQ(rt.routines().count(), 2u) << "paused, not stopped";

    parent.SetActive(true);
    rt.Frame(kFrame);
    std::vector<int> next = before;
    // Exactly one more number: the 90 missed frames are not made up for, and a restart would have
    // added 0.
    next.push_back(before.back() + 1);
    EXPECT_EQ(counter->counted, next) << "goes on where it was, not from the start";
    EXPECT_TRUE(counter->waitOver) << "the time it waited for has passed";

    // A disabled component is not an inactive object: its routines go on.
    counter->enabled = false;
    rt.Frame(kFrame);
    EXPECT_EQ(counter->counted.size(), next.size() + 1);

    // Ended with its object, even while paused.
    parent.SetActive(false);
    child.Destroy();
    rt.Frame(kFrame);
    EXPECT_EQ(rt.routines().count(), 0u);
}

TEST_F(RuntimeTest, ConditionThatOwnsStateIsKeptAliveUntilItHolds) {
    // A condition may own what it watches (a shared result of a fetch, say); it must live exactly as
    // long as the wait, neither freed early nor twice. Named first, as the compiler needs.
    struct Owner : Component {
        std::weak_ptr<int> watched;
        int resumed = 0;
        void Start() override { StartRoutine(Run()); }
        Routine Run() {
            auto shared = std::make_shared<int>(0);
            // The weak pointer lets the test watch the shared value without keeping it alive. The
            // only strong reference moves into the condition on the next line.
            watched = shared;
            // The condition counts its own checks and holds from the third on, well within the
            // five frames run below.
            WaitUntil until{[owned = std::move(shared)] { return ++*owned >= 3; }};
            co_await std::move(until);
            ++resumed;
        }
    };
    auto& object = rt.CreateObject("owner");
    auto* owner = object.AddComponent<Owner>();
    rt.WakePending();
    for (int i = 0; i < 5; ++i) rt.Frame(kFrame);
    EXPECT_EQ(owner->resumed, 1);
    EXPECT_EQ(rt.routines().count(), 0u);
    EXPECT_TRUE(owner->watched.expired()) << "an ended routine lets go of its condition";
}

TEST_F(RuntimeTest, FrameStepIsCappedAfterAStall) {
    // A step of five seconds is cut to the maximum and the rest is dropped: the normal frame after
    // it reports plain kFrame, with nothing to catch up.
    rt.Frame(5.0f);
    EXPECT_FLOAT_EQ(rt.time().unscaledDeltaTime, rt.time().maximumDeltaTime);
    rt.time().timeScale = 0.5f;
    rt.Frame(kFrame);
    EXPECT_FLOAT_EQ(rt.time().deltaTime, kFrame * 0.5f);
    EXPECT_FLOAT_EQ(rt.time().unscaledDeltaTime, kFrame);
}

// The single-instance pattern the game's services use: the first copy survives screen loads,
// a later copy made by a reload destroys itself.
class SingleService : public Component {
public:
    // Static, so it outlives any one runtime. The test clears it before and after, so that no
    // pointer to a destroyed component is left for a later run.
    static inline SingleService* instance = nullptr;
    void Awake() override { ClaimSingleInstance(instance, *this); }
    void OnDestroy() override { ReleaseSingleInstance(instance, *this); }
};

TEST_F(RuntimeTest, PersistentObjectSurvivesScreenLoadAndASecondCopyDestroysItself) {
    SingleService::instance = nullptr;
    auto build = [](Runtime& r) {
        r.CreateObject("Sound").AddComponent<SingleService>();
        r.CreateObject("Background");
    };
    rt.RegisterScreen("MenuScreen", 1, build);
    rt.RegisterScreen("Startup", 0, [](Runtime& r) { r.CreateObject("Logo"); });
    // Switches at once, whereas LoadScreen only asks for a switch and leaves the current screen in
    // place until the frame ends.
    ASSERT_TRUE(rt.LoadScreenNow("MenuScreen"));
    SingleService* first = SingleService::instance;
    ASSERT_NE(first, nullptr);

    // 1 is the number MenuScreen was registered with, so this loads the same screen again and
    // builds a second Sound.
    ASSERT_TRUE(rt.LoadScreen(1));
    EXPECT_EQ(rt.currentScreen(), "MenuScreen") << "the load waits for the end of the frame";
    rt.Frame(kFrame);
    // The reload comes at the end of the frame before; this further frame gives the second copy
    // time to be removed before the count.
    rt.Frame(kFrame);
    EXPECT_EQ(SingleService::instance, first);
    int sounds = 0;
    for (const auto& o : rt.objects()) sounds += o->name == "Sound";
    EXPECT_EQ(sounds, 1);

    ASSERT_TRUE(rt.LoadScreen("Startup"));
    rt.Frame(kFrame);
    EXPECT_EQ(rt.currentScreen(), "Startup");
    // Startup makes no Sound of its own, so the one found here came through the load, while
    // Background went with its screen.
    EXPECT_NE(rt.FindIncludingInactive("Sound"), nullptr);
    EXPECT_EQ(rt.FindIncludingInactive("Background"), nullptr);
    // An unregistered name is refused by the call itself, not later at the end of the frame.
    EXPECT_FALSE(rt.LoadScreen("Nowhere"));
    SingleService::instance = nullptr;
}

TEST_F(RuntimeTest, TemplatesAreBuiltByNameAndWokenOnInstantiate) {
    // The builder returns the object it made, which is what Instantiate then places and hands
    // back.
    rt.RegisterTemplate("Piece", [](Runtime& r) {
        auto& o = r.CreateObject("Piece");
        o.AddComponent<Journaled>("piece");
        return &o;
    });
    GameObject* piece = rt.Instantiate("Piece", {1.0f, 2.0f, 0.0f});
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->transform.position(), Vector3(1.0f, 2.0f, 0.0f));
    // Awake has already run without a call to WakePending, but Start has not, as no frame has
    // passed.
    EXPECT_EQ(journal, std::vector<std::string>{"piece.Awake"});
    EXPECT_EQ(rt.Instantiate("Unknown"), nullptr);
}

TEST(TransformTest, HierarchyComposesPositionRotationAndScale) {
    Runtime rt;
    auto& parent = rt.CreateObject("parent");
    parent.transform.localPosition = {10.0f, 0.0f, 0.0f};
    parent.transform.localRotation = 90.0f;
    parent.transform.localScale = {2.0f, 2.0f};
    auto& child = rt.CreateObject("child", &parent.transform);
    child.transform.localPosition = {1.0f, 0.0f, 0.0f};
    // The parent scales, then turns, then moves the child's point: (1, 0) becomes (2, 0), then (0,
    // 2), then (10, 2).
    const Vector3 p = child.transform.position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    // The second argument keeps the world pose: the child takes over the turn and offset its
    // parent gave it, instead of falling back to its own local values.
    child.transform.SetParent(nullptr, true);
    EXPECT_NEAR(child.transform.position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(child.transform.rotation(), 90.0f, 1e-5f);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float va = a.Range(-2.0f, 3.0f);
        // Each draw from a is matched by one from b, since a skipped call would shift the rest of
        // the sequence.
        EXPECT_EQ(va, b.Range(-2.0f, 3.0f));
        EXPECT_GE(va, -2.0f);
        EXPECT_LE(va, 3.0f);
        const int ia = a.Range(1, 5);
        EXPECT_EQ(ia, b.Range(1, 5));
        EXPECT_GE(ia, 1);
        // For integers the upper bound is excluded, so Range(1, 5) gives 1 to 4, while the float
        // check above also accepts the upper end.
        EXPECT_LT(ia, 5);
        // One difference in a thousand draws is enough, as two seeds may agree on a single value
        // by chance.
        differs |= c.Range(-2.0f, 3.0f) != va;
    }
    EXPECT_TRUE(differs);
    // An empty integer range gives its lower bound.
    EXPECT_EQ(a.Range(3, 3), 3);
}

} // namespace
