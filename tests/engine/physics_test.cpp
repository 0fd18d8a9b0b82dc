#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "tests/support/frame_step.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using testsupport::kFrame;

/// Writes down every trigger and tap callback its object hears, with the other object's name.
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    bool destroyOtherOnEnter = false;

    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.gameObject().name);
        if (destroyOtherOnEnter) other.gameObject().Destroy();
    }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject().name); }
    void OnTapped() override { events.push_back("tapped"); }
};

/// Stands for a button in front of the world: claims finger 1 before physics reads the touches.
class FingerOneClaimer : public RuntimeSystem {
public:
    explicit FingerOneClaimer(Runtime&) {}
    int Order() const override { return 10; }
    void OnInput(Input& input) override {
        for (const Touch& t : input.touches()) {
            if (t.fingerId == 1) input.ClaimTouch(1);
        }
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : backend(1000, 2000) { rt.SetRenderBackend(&backend); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kFrame);
    }

    /// A static trigger box with a log, as a bin's mouth would be.
    ContactLog& Bin(Vector2 at, Vector2 size) {
        GameObject& bin = rt.CreateObject("bin");
        bin.transform.SetPosition({at.x, at.y, 0.0f});
        auto* box = bin.AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        return *bin.AddComponent<ContactLog>();
    }

    /// A kinematic circle moved by its transform, as a swiped piece is.
    GameObject& Piece(const std::string& name, Vector2 at) {
        GameObject& piece = rt.CreateObject(name);
        piece.transform.SetPosition({at.x, at.y, 0.0f});
        piece.AddComponent<Rigidbody2D>()->bodyType = RigidbodyType::Kinematic;
        piece.AddComponent<CircleCollider2D>()->radius = 0.5f;
        return piece;
    }

    NullRenderBackend backend;
    Runtime rt;
};

TEST_F(PhysicsTest, TriggerEnterFiresOncePerOverlapAndExitWhenItEnds) {
    ContactLog& bin = Bin({0.0f, 0.0f}, {2.0f, 2.0f});
    GameObject& piece = Piece("piece", {0.0f, 5.0f});
    auto& pieceLog = *piece.AddComponent<ContactLog>();
    Frames(2);
    EXPECT_TRUE(bin.events.empty());

    // In, then resting inside for many steps, then moved about inside: still one enter.
    piece.transform.SetPosition({0.0f, 0.5f, 0.0f});
    Frames(30);
    piece.transform.SetPosition({0.3f, -0.2f, 0.0f});
    Frames(30);
    EXPECT_EQ(bin.events, std::vector<std::string>{"enter piece"});
    EXPECT_EQ(pieceLog.events, std::vector<std::string>{"enter bin"}) << "both sides hear it";

    piece.transform.SetPosition({0.0f, 5.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(bin.events, (std::vector<std::string>{"enter piece", "exit piece"}));

    // A second visit is a new contact.
    piece.transform.SetPosition({0.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(bin.events.size(), 3u);
    EXPECT_EQ(bin.events.back(), "enter piece");
}

TEST_F(PhysicsTest, DeactivatingOrDestroyingEndsTheOverlapWithoutCallsToTheDead) {
    ContactLog& bin = Bin({0.0f, 0.0f}, {2.0f, 2.0f});
    GameObject& hidden = Piece("hidden", {0.0f, 0.0f});
    GameObject& eaten = Piece("eaten", {0.0f, 0.0f});
    Frames(2);
    ASSERT_EQ(bin.events, (std::vector<std::string>{"enter hidden", "enter eaten"}));

    hidden.SetActive(false);
    eaten.Destroy();
    Frames(2);
    // The switched-off one owes its exit; the destroyed one is gone without one.
    EXPECT_EQ(bin.events, (std::vector<std::string>{"enter hidden", "enter eaten", "exit hidden"}));
    EXPECT_EQ(rt.Find("eaten"), nullptr);
}

TEST_F(PhysicsTest, HandlerMayDestroyWhatEnteredIt) {
    ContactLog& bin = Bin({0.0f, 0.0f}, {2.0f, 2.0f});
    bin.destroyOtherOnEnter = true;
    Piece("first", {0.0f, 0.0f});
    Piece("second", {0.5f, 0.0f});
    Frames(3);
    EXPECT_EQ(bin.events, (std::vector<std::string>{"enter first", "enter second"}));
    EXPECT_EQ(rt.Find("first"), nullptr);
    EXPECT_EQ(rt.Find("second"), nullptr);
}

TEST_F(PhysicsTest, TwoKinematicBodiesMeetEachOthersTriggers) {
    GameObject& a = Piece("a", {0.0f, 0.0f});
    a.GetComponent<CircleCollider2D>()->isTrigger = true;
    auto& log = *a.AddComponent<ContactLog>();
    GameObject& b = Piece("b", {3.0f, 0.0f});
    Frames(1);
    b.transform.SetPosition({0.6f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(log.events, std::vector<std::string>{"enter b"});
}

TEST_F(PhysicsTest, DynamicBodyFallsUnderGravityAndRestsOnSolidGround) {
    GameObject& ground = rt.CreateObject("ground");
    ground.AddComponent<BoxCollider2D>()->size = {20.0f, 1.0f}; // top at y = 0.5

    GameObject& ball = rt.CreateObject("ball");
    ball.transform.SetPosition({0.0f, 4.0f, 0.0f});
    auto* body = ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>()->radius = 0.5f;

    Frames(10);
    EXPECT_LT(ball.transform.position().y, 4.0f);
    EXPECT_LT(body->velocity().y, 0.0f);

    Frames(180);
    EXPECT_NEAR(ball.transform.position().y, 1.0f, 0.05f) << "rests on top of the ground";
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);

    // Without gravity it floats where a script put it.
    body->gravityScale = 0.0f;
    body->SetVelocity({});
    ball.transform.SetPosition({5.0f, 6.0f, 0.0f});
    Frames(30);
    EXPECT_NEAR(ball.transform.position().y, 6.0f, 1e-3f);
    EXPECT_NEAR(ball.transform.position().x, 5.0f, 1e-3f);
}

TEST_F(PhysicsTest, TapOnAColliderReachesItsComponentsButASwipeAwayDoesNot) {
    GameObject& cameraObject = rt.CreateObject("camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>()->orthographicSize = 10.0f; // 20 units over 2000 px: 100 px a unit
    GameObject& piece = Piece("piece", {0.0f, 0.0f});
    auto& log = *piece.AddComponent<ContactLog>();
    Frames(1);
    Input& input = rt.input();

    const Vector2 onPiece{500.0f, 1000.0f}; // the screen's centre is the world's origin
    input.QueueTouch(Input::RawKind::Down, 0, onPiece);
    Frames(1);
    input.QueueTouch(Input::RawKind::Up, 0, onPiece + Vector2{10.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(log.events, std::vector<std::string>{"tapped"});

    input.QueueTouch(Input::RawKind::Down, 0, onPiece);
    Frames(1);
    input.QueueTouch(Input::RawKind::Move, 0, {500.0f, 1600.0f});
    Frames(1);
    input.QueueTouch(Input::RawKind::Up, 0, {500.0f, 1600.0f});
    Frames(1);
    EXPECT_EQ(log.events.size(), 1u) << "a finger that leaves the collider is no tap";

    // A finger claimed by something in front (a button) never taps what lies behind.
    rt.System<FingerOneClaimer>();
    input.QueueTouch(Input::RawKind::Down, 1, onPiece);
    Frames(1);
    input.QueueTouch(Input::RawKind::Up, 1, onPiece);
    Frames(1);
    EXPECT_EQ(log.events.size(), 1u);
}

} // namespace

// Bodies at rest sleep, and Box2D looks again at a pair only when one side is awake: whatever a
// script does to a sleeper or lands on it must still give the enter or exit it always gave.
TEST(PhysicsSleepTest, ASleepingBodyStillMeetsWhatAScriptMovesSwitchesOnOrGrowsOverIt) {
    enum class Sleeper { DynamicOnGround, StillKinematic };
    struct Case {
        const char* what;
        bool zoneStartsOver;      // over the sleeper from the start (the enter comes before it sleeps)
        bool zoneStartsInactive;
        std::function<void(GameObject& sleeper, GameObject& zone)> act;
        const char* lastEvent;
    };
    const Vector2 rest{0.0f, 1.0f};
    const Vector2 away{6.0f, 1.0f};
    const Case cases[] = {
        {"a trigger moved over it", false, false,
         [&](GameObject&, GameObject& zone) { zone.transform.SetPosition({rest.x, rest.y, 0.0f}); }, "enter zone"},
        {"a trigger switched on over it", true, true, [](GameObject&, GameObject& zone) { zone.SetActive(true); },
         "enter zone"},
        {"a trigger grown over it", false, false,
         [](GameObject&, GameObject& zone) { zone.GetComponent<BoxCollider2D>()->size = {14.0f, 1.0f}; }, "enter zone"},
        {"moved into a trigger by a script", false, false,
         [&](GameObject& sleeper, GameObject&) { sleeper.transform.SetPosition({away.x, away.y, 0.0f}); }, "enter zone"},
        {"a trigger moved away from it", true, false,
         [&](GameObject&, GameObject& zone) { zone.transform.SetPosition({away.x, away.y, 0.0f}); }, "exit zone"},
    };
    for (const Sleeper kind : {Sleeper::DynamicOnGround, Sleeper::StillKinematic}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (kind == Sleeper::DynamicOnGround ? ", resting ball" : ", still piece");
            NullRenderBackend backend(1000, 2000);
            Runtime rt;
            rt.SetRenderBackend(&backend);
            rt.CreateObject("ground").AddComponent<BoxCollider2D>()->size = {20.0f, 1.0f}; // top at y = 0.5

            GameObject& sleeper = rt.CreateObject("sleeper");
            sleeper.transform.SetPosition({rest.x, rest.y + 0.02f, 0.0f});
            auto* body = sleeper.AddComponent<Rigidbody2D>();
            if (kind == Sleeper::StillKinematic) body->bodyType = RigidbodyType::Kinematic;
            sleeper.AddComponent<CircleCollider2D>()->radius = 0.5f;
            auto& log = *sleeper.AddComponent<ContactLog>();

            GameObject& zone = rt.CreateObject("zone");
            const Vector2 zoneAt = c.zoneStartsOver ? rest : away;
            zone.transform.SetPosition({zoneAt.x, zoneAt.y, 0.0f});
            auto* box = zone.AddComponent<BoxCollider2D>();
            box->isTrigger = true;
            box->size = {2.0f, 1.0f};
            zone.SetActive(!c.zoneStartsInactive);

            for (int i = 0; i < 120; ++i) rt.Frame(kFrame);
            if (kind == Sleeper::DynamicOnGround) {
                ASSERT_TRUE(body->IsSleeping()) << what << ": two seconds at rest";
            }
            c.act(sleeper, zone);
            for (int i = 0; i < 3; ++i) rt.Frame(kFrame);
            EXPECT_EQ(log.events.empty() ? std::string("nothing") : log.events.back(), c.lastEvent) << what;
        }
    }
}

TEST(PhysicsSleepTest, ASleepingBodyWakesWhenGivenASpeedOrAPush) {
    const std::function<void(Rigidbody2D&)> wakers[] = {
        [](Rigidbody2D& body) { body.SetVelocity({2.0f, 0.0f}); },
        [](Rigidbody2D& body) { body.AddForce({0.0f, 500.0f}, ForceMode::Impulse); },
        [](Rigidbody2D& body) { body.gravityScale = -1.0f; },
    };
    for (const auto& wake : wakers) {
        NullRenderBackend backend(1000, 2000);
        Runtime rt;
        rt.SetRenderBackend(&backend);
        rt.CreateObject("ground").AddComponent<BoxCollider2D>()->size = {20.0f, 1.0f};
        GameObject& ball = rt.CreateObject("ball");
        ball.transform.SetPosition({0.0f, 1.0f, 0.0f});
        auto* body = ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>()->radius = 0.5f;
        for (int i = 0; i < 120; ++i) rt.Frame(kFrame);
        ASSERT_TRUE(body->IsSleeping());
        const Vector3 before = ball.transform.position();
        wake(*body);
        for (int i = 0; i < 10; ++i) rt.Frame(kFrame);
        EXPECT_FALSE(body->IsSleeping());
        EXPECT_GT(Vector3::Distance(ball.transform.position(), before), 0.05f);
    }
}

namespace {

/// Pulls its body down harder than gravity while it is awake, by a speed set each frame.
class PullWhileAwake : public Component {
public:
    void Update() override {
        auto* body = gameObject().GetComponent<Rigidbody2D>();
        if (!body || body->IsSleeping()) return;
        Vector2 v = body->velocity();
        v.y -= 10.0f * kFrame;
        body->SetVelocity(v);
    }
};

struct Heap {
    NullRenderBackend backend{1000, 2000};
    Runtime rt;
    std::vector<Rigidbody2D*> balls;

    /// Ground with walls whose inner faces stand halfWidth either side of the middle.
    explicit Heap(float halfWidth = 1.5f) {
        rt.SetRenderBackend(&backend);
        rt.CreateObject("ground").AddComponent<BoxCollider2D>()->size = {20.0f, 1.0f}; // top at y = 0.5
        for (const float side : {-1.0f, 1.0f}) {
            GameObject& wall = rt.CreateObject("wall");
            wall.transform.SetPosition({side * (halfWidth + 0.5f), 5.0f, 0.0f});
            wall.AddComponent<BoxCollider2D>()->size = {1.0f, 10.0f};
        }
    }

    Rigidbody2D& Ball(Vector2 at, bool pulled) {
        GameObject& ball = rt.CreateObject("ball");
        ball.transform.SetPosition({at.x, at.y, 0.0f});
        auto* body = ball.AddComponent<Rigidbody2D>();
        body->mass = 100.0f;
        ball.AddComponent<CircleCollider2D>()->radius = 0.3f;
        if (pulled) ball.AddComponent<PullWhileAwake>();
        balls.push_back(body);
        return *body;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kFrame);
    }

    int Awake() const {
        int awake = 0;
        for (const Rigidbody2D* b : balls) awake += b->IsSleeping() ? 0 : 1;
        return awake;
    }
};

} // namespace

// Box2D restarts its own sleep clock whenever a script sets a speed and whenever two neighbours
// start or stop touching, which in a settled heap of balls happens every few steps.
TEST(PhysicsSleepTest, ASettledHeapSleepsThoughAScriptPullsItAndNeighboursJostle) {
    struct Case {
        const char* what;
        int balls;
        bool pulled;
    };
    const Case cases[] = {
        {"one ball pulled down each frame", 1, true},
        {"a heap of a hundred", 100, false},
        {"a heap of a hundred pulled down each frame", 100, true},
    };
    for (const Case& c : cases) {
        constexpr float kHalfWidth = 2.9f;
        Heap heap(kHalfWidth);
        for (int i = 0; i < c.balls; ++i) {
            // Ten a second over the width between the walls, in an order that scatters them.
            const float x = -2.5f + static_cast<float>((i * 7) % 11) * 0.5f;
            heap.Ball({x, 9.0f}, c.pulled);
            heap.Frames(6);
        }
        heap.Frames(5 * 60);
        EXPECT_EQ(heap.Awake(), 0) << c.what << ": awake five seconds after the last ball";
    }
}

TEST(PhysicsSleepTest, BodiesThatTouchOneThatAScriptKeepsMovingStayAwake) {
    Heap heap;
    Rigidbody2D& resting = heap.Ball({0.0f, 0.8f}, false);
    Rigidbody2D& nudged = heap.Ball({0.6f, 0.8f}, false);
    heap.Frames(60);
    ASSERT_TRUE(resting.IsSleeping() && nudged.IsSleeping()) << "both at rest side by side";

    // Moved by a hair each frame into its neighbour, as a script that places it would.
    for (int i = 0; i < 120; ++i) {
        Transform& t = nudged.gameObject().transform;
        t.SetPosition(t.position() + Vector3(i % 2 ? 0.001f : -0.001f, 0.0f, 0.0f));
        heap.Frames(1);
        ASSERT_FALSE(resting.IsSleeping()) << "frame " << i << ": it touches a body that moves";
    }
}
