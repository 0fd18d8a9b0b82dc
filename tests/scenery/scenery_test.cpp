/*
 * Runs the sky, cloud, shine and scaling components inside a real runtime and checks the
 * transforms, object counts and active flags they leave behind. Each test builds a SceneryFixture,
 * which loads a screen holding just a camera, adds the component under test to an object, and lets
 * WakePending start it before frames are stepped. Time advances in whole frames, sixty to the
 * second, so the expected positions are speeds multiplied by stepped time, with a tolerance where
 * a single frame can matter.
 */
#include "core/const_vars.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "services/cloud_controller.h"
#include "services/cloud_emitter.h"
#include "services/hide_animated_object.h"
#include "services/long_screen_resizer.h"
#include "services/shine_spin.h"
#include "services/sky_controller.h"
#include "services/sprite_background_scaler.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testsupport::GameFixture;

constexpr float kOrthoSize = 5.0f;

/// A bare screen with a camera of half-height 5, on a phone of the given size.
class SceneryFixture {
public:
    SceneryFixture(int width, int height) : game_(Setup(width, height)) {
        engine::Runtime& rt = game_.runtime();
        // The screen must be registered before LoadScreenNow can find it by name; the lambda
        // builds its content on loading.
        rt.RegisterScreen("SceneryTest", 90, [](engine::Runtime& r) {
            auto& cameraObject = r.CreateObject("Main Camera");
            cameraObject.tag = "MainCamera";
            cameraObject.AddComponent<engine::Camera>()->orthographicSize = kOrthoSize;
        });
        rt.LoadScreenNow("SceneryTest");
    }

    engine::Runtime& rt() { return game_.runtime(); }
    GameFixture& game() { return game_; }
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting down: 7.9 s gives
    // 474 frames even if the float product lands just below 474.
    void Seconds(float seconds) { game_.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    GameObject& Picture(const char* name, const char* picture, Vector3 at = {}) {
        auto& object = rt().CreateObject(name);
        object.transform.localPosition = at;
        object.AddComponent<engine::SpriteRenderer>()->SetSprite(picture);
        return object;
    }

    // Objects whose destruction has been requested can still be in the runtime's list, so they are
    // left out; otherwise a cloud on its way out would be counted as present.
    int CountNamed(const std::string& name) {
        int count = 0;
        for (const auto& o : rt().objects()) {
            if (o->name == name && !o->destroyRequested()) ++count;
        }
        return count;
    }

private:
    static GameFixture::Setup Setup(int width, int height) {
        GameFixture::Setup setup;
        setup.width = width;
        setup.height = height;
        return setup;
    }
    GameFixture game_;
};

// A phone size with the scale the resizer should choose for it. The background test works out its
// own expectation from width and height, so its cases leave expectedScale at 0.
struct ScreenCase {
    int width;
    int height;
    float expectedScale;
};

// GoogleTest picks this up by argument lookup, so it must stay in the namespace of ScreenCase;
// failures then show "1080x2340" instead of raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class LongScreenResizerTest : public ::testing::TestWithParam<ScreenCase> {};

// The threshold is a width to height ratio of 0.5. 1080x2340 gives 0.46 and shrinks, while
// 1000x1960 gives 0.51 and 1080x1920 gives 0.56, so both keep their size.
TEST_P(LongScreenResizerTest, ShrinksOnlyScreensNarrowerThanOneToTwo) {
    const ScreenCase c = GetParam();
    SceneryFixture f(c.width, c.height);
    auto& piece = f.rt().CreateObject("Piece");
    // Unequal starting scales show that the ratio multiplies what the object had: at 0.85 they
    // become 1.7 and 2.55, so its proportions survive.
    piece.transform.localScale = {2.0f, 3.0f};
    auto* resizer = piece.AddComponent<LongScreenResizer>();
    f.rt().WakePending();
    EXPECT_FLOAT_EQ(resizer->scaleRatio, c.expectedScale);
    EXPECT_FLOAT_EQ(piece.transform.localScale.x, 2.0f * c.expectedScale);
    EXPECT_FLOAT_EQ(piece.transform.localScale.y, 3.0f * c.expectedScale);
}

INSTANTIATE_TEST_SUITE_P(Screens, LongScreenResizerTest,
                         ::testing::Values(ScreenCase{1080, 2340, 0.85f}, ScreenCase{1080, 1920, 1.0f},
                                           // Aspect 0.51: long for the play field's placements, not for this.
                                           ScreenCase{1000, 1960, 1.0f}));

class BackgroundScalerTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(BackgroundScalerTest, PictureCoversTheViewExactly) {
    const ScreenCase c = GetParam();
    SceneryFixture f(c.width, c.height);
    auto& back = f.Picture("Back", "Worlds/world1");
    back.transform.localScale = {0.3f, 7.0f}; // whatever it had is replaced
    back.AddComponent<SpriteBackgroundScaler>();
    f.rt().WakePending();
    f.game().Step();
    const Vector2 size = back.GetComponent<engine::SpriteRenderer>()->WorldSize();
    // The orthographic size is half the height, so the view is 10 units high. Its width follows
    // the screen's aspect: 5.625 units for 1080x1920, 4.615 for 1080x2340.
    const float viewHeight = 2.0f * kOrthoSize;
    EXPECT_NEAR(size.y, viewHeight, 1e-4f);
    EXPECT_NEAR(size.x, viewHeight * static_cast<float>(c.width) / static_cast<float>(c.height), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundScalerTest,
                         ::testing::Values(ScreenCase{1080, 2340, 0}, ScreenCase{1080, 1920, 0}, ScreenCase{1000, 1960, 0}));

TEST(BackgroundScaler, LeavesAnObjectWithoutAPictureAlone) {
    SceneryFixture f(1080, 1920);
    // A name that yields no picture leaves the scaler without a size to fit to the view, so the
    // scale set below has to come through untouched.
    auto& back = f.Picture("Back", "NoSuch/picture");
    back.transform.localScale = {0.3f, 7.0f};
    back.AddComponent<SpriteBackgroundScaler>();
    f.rt().WakePending();
    f.game().Step();
    EXPECT_EQ(back.transform.localScale, (Vector2{0.3f, 7.0f}));
}

// An emitter with two cloud templates, awake but not yet stepped, so that each test decides when
// the first frame runs.
class CloudTest : public ::testing::Test {
protected:
    CloudTest() : f(1080, 1920) {
        for (const char* name : {"CloudA", "CloudB"}) {
            // The templates capture this and the name pointer. The names are string literals, so
            // the pointer stays valid after the loop ends.
            f.rt().RegisterTemplate(name, [this, name](engine::Runtime& rt) {
                // Wrapping one side in std::string compares the text; two bare pointers would be
                // compared by address. CloudA counts in slot 0, CloudB in slot 1.
                ++made[name == std::string("CloudA") ? 0 : 1];
                auto& cloud = rt.CreateObject(name);
                cloud.AddComponent<engine::SpriteRenderer>()->SetSprite("Clouds/cloud_1");
                cloud.AddComponent<CloudController>();
                return &cloud;
            });
        }
        auto& emitterObject = f.rt().CreateObject("Emitter");
        auto* emitter = emitterObject.AddComponent<CloudEmitter>();
        emitter->cloud1 = "CloudA";
        emitter->cloud2 = "CloudB";
        f.rt().WakePending();
    }
    int Clouds() { return f.CountNamed("CloudA") + f.CountNamed("CloudB"); }
    // Counts every cloud built, including those removed since, which Clouds() no longer sees. It
    // is declared before f so that it is ready when the runtime starts calling the templates.
    int made[2] = {0, 0};
    SceneryFixture f;
};

TEST_F(CloudTest, OneCloudAtOnceThenOneEveryEightSecondsFromTheRightInTheUpperSky) {
    f.game().Step();
    ASSERT_EQ(Clouds(), 1);
    // With the first step this makes 475 frames, about 7.92 s, still short of the second cloud;
    // the 0.2 s that follow bring the total to about 8.12 s.
    f.Seconds(7.9f);
    EXPECT_EQ(Clouds(), 1);
    f.Seconds(0.2f);
    ASSERT_EQ(Clouds(), 2);
    for (const auto& o : f.rt().objects()) {
        if (o->name != "CloudA" && o->name != "CloudB") continue;
        const Vector3 p = o->transform.position();
        EXPECT_GE(p.y, CloudEmitter::kMinY);
        EXPECT_LE(p.y, CloudEmitter::kMaxY);
        // The spawn position is an upper bound here, not an exact value, because the clouds have
        // been drifting left since they appeared.
        EXPECT_LE(p.x, CloudEmitter::kSpawnX);
        EXPECT_EQ(p.z, 1.0f);
    }
}

TEST_F(CloudTest, CloudsDriftLeftAndAreRemovedOnceOutOfSight) {
    f.game().Step();
    GameObject* first = nullptr;
    for (const auto& o : f.rt().objects()) {
        if (o->name == "CloudA" || o->name == "CloudB") first = o.get();
    }
    ASSERT_NE(first, nullptr);
    // The handle turns false once the object is destroyed. The raw pointer could not tell, and
    // would dangle after the removal.
    const engine::ObjectHandle handle = first;
    const float x0 = first->transform.position().x;
    f.Seconds(2.0f);
    ASSERT_TRUE(handle);
    EXPECT_NEAR(handle->transform.position().x, x0 - 2.0f * 0.5f, 0.02f);

    // Half the view is 2.81 wide; the cloud is 2.6 wide: from x = 5 it is out of sight after
    // (5 + 2.81 + 1.3) / 0.5 = 18.2 s, and gone then, not before.
    const float halfView = engine::Camera::main(f.rt())->halfWidth();
    const float halfCloud = handle->GetComponent<engine::SpriteRenderer>()->WorldSize().x * 0.5f;
    const float outOfSight = (x0 + halfView + halfCloud) / 0.5f;
    // Two seconds have already passed, so this stops about 0.3 s before the cloud leaves the view;
    // the next 0.6 s carry it about 0.3 s beyond.
    f.Seconds(outOfSight - 2.0f - 0.3f);
    EXPECT_TRUE(handle);
    f.Seconds(0.6f);
    EXPECT_FALSE(handle);

    // A minute of emitting keeps only the few clouds that can be seen.
    f.Seconds(60.0f);
    // A cloud lives about 18.2 s and one comes every 8 s, so at most three overlap: 18.2 / 8 is
    // about 2.3.
    EXPECT_LE(Clouds(), 3);
}

TEST_F(CloudTest, PicksEitherKindWithEqualChance) {
    f.Seconds(8.0f * 60.0f + 0.5f);
    // One cloud at the start and one at each multiple of 8 s up to 480 s make 61; the extra half
    // second keeps the last one clear of the boundary.
    EXPECT_EQ(made[0] + made[1], 61);
    // An even split would be about 30 each, with a standard deviation near 4, so this bound lies
    // about three deviations away and tolerates ordinary luck.
    EXPECT_GT(made[0], 18);
    EXPECT_GT(made[1], 18);
}

TEST(SkyController, SinksOnlyOncePlayStartsAndStopsBelowTheView) {
    SceneryFixture f(1080, 1920);
    auto& sky = f.Picture("skyBackground", "Skies/sky1", {0.0f, -9.0f, 0.0f});
    auto* controller = sky.AddComponent<SkyController>();
    f.rt().WakePending();
    f.Seconds(1.0f);
    EXPECT_FLOAT_EQ(sky.transform.position().y, -9.0f);

    controller->scrollBackground = true;
    f.Seconds(10.0f);
    // Ten seconds lower the sky by one unit, a speed of 0.1 units a second.
    EXPECT_NEAR(sky.transform.position().y, -10.0f, 0.01f);

    // Viewport y = -1.05 is y = -15.5 with a view 10 high centred on 0.
    f.Seconds(70.0f);
    const float lowest = engine::Camera::main(f.rt())->ViewportToWorldPoint({0.0f, SkyController::kLowestViewportY, 0.0f}).y;
    EXPECT_LE(sky.transform.position().y, lowest);
    // One frame moves the sky about 0.0017 units, so it may overshoot the limit by a step but not
    // by 0.01.
    EXPECT_GT(sky.transform.position().y, lowest - 0.01f);
}

TEST(ShineSpin, TurnsClockwiseAHundredDegreesASecond) {
    SceneryFixture f(1080, 1920);
    auto& shine = f.Picture("Shine", "Hud/score_shine");
    shine.AddComponent<ShineSpin>();
    f.rt().WakePending();
    f.Seconds(1.5f);
    // Clockwise is negative: 1.5 s at 100 degrees a second is -150. The tolerance of 2 covers one
    // frame's turn of about 1.67 degrees.
    EXPECT_NEAR(shine.transform.localRotation, -150.0f, 2.0f);
}

TEST(HideAnimatedObject, AnimationHidesItsPieceAtTheClosingEvent) {
    SceneryFixture f(1080, 1920);
    auto clip = std::make_shared<engine::AnimationClip>("Pop", 0.5f, false);
    // The event's name is the link between clip and component: the animator reaches 0.5 s, and the
    // HideAnimatedObject on the same object reacts. The checks at 0.4 s and 0.6 s stand on either
    // side.
    clip->AddEvent(0.5f, HideAnimatedObject::kHideEvent);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Pop", clip);
    auto& piece = f.Picture("Piece", "Hud/coin");
    piece.AddComponent<engine::Animator>()->controller = controller;
    piece.AddComponent<HideAnimatedObject>();
    f.rt().WakePending();
    f.Seconds(0.4f);
    EXPECT_TRUE(piece.activeSelf());
    f.Seconds(0.2f);
    EXPECT_FALSE(piece.activeSelf());
}

} // namespace
