/*
 * Steps particle systems through whole frames and checks how many particles live, where they are
 * and what is drawn for them. A test makes an effect, sets its public fields, wakes it and runs
 * frames, then reads either the particle list or the sprites in the last draw list. The fixture's
 * camera and its one picture size turn world units into pixels that can be worked out by hand. A
 * particle is born during the first frame, so its age trails the frame count by one, and the
 * expected times and positions build on that.
 */
#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/resources/asset_reader.h"
#include "tests/support/frame_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

using testsupport::kFrame;

/// Every picture is a 40 x 20 SVG, so that a particle's drawn size shows its proportions.
class WideArt : public AssetReader {
public:
    std::optional<std::string> ReadAsset(const std::string& path, std::string* /*error*/) const override {
        // The length is tested first because size() - 4 would wrap round on a shorter path, and
        // compare throws when its start lies past the end.
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".svg") != 0) return std::nullopt;
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"></svg>)");
    }
};

/// A 1080 x 1920 screen with the main camera at the origin showing 10 world units of height:
/// 192 pixels per unit.
class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() {
        rt.SetRenderBackend(&backend);
        rt.resources().SetReader(&art);
        rt.CreateObject("Camera").AddComponent<Camera>();
        rt.WakePending();
    }

    /// A system with plain settings, not yet awake; the test adjusts it and wakes it.
    ParticleSystem& MakeSystem(Vector3 at = {}) {
        GameObject& object = rt.CreateObject("Effect");
        object.transform.localPosition = at;
        auto* system = object.AddComponent<ParticleSystem>();
        // With no duration the burst is the only emission; a test that wants more sets its own.
        system->duration = 0.0f;
        system->sprites = {"Fx/spark"};
        return *system;
    }

    // Copies the sprites out of the last frame's draw list in list order and skips entries of
    // other kinds. As copies they stay usable after later frames, which lets a test compare a
    // particle at two ages.
    std::vector<SpriteDraw> SpriteDraws() const {
        std::vector<SpriteDraw> found;
        for (const auto& e : rt.lastDrawList().entries()) {
            if (const auto* s = std::get_if<SpriteDraw>(&e.item)) found.push_back(*s);
        }
        return found;
    }

    WideArt art;
    Runtime rt;
    NullRenderBackend backend{1080, 1920};
};

// Follows one burst from birth until its object is removed. The shortest and longest lifetimes
// actually picked give the bounds: no particle may die before the first, and the object must go
// just after the second.
TEST_F(ParticleTest, BurstLivesItsLifetimeThenTheObjectGoes) {
    ParticleSystem& system = MakeSystem();
    system.burstCount = 12;
    system.lifetime = {0.4f, 0.6f};
    system.startSpeed = {1.0f, 3.0f};
    system.spread = 360.0f;
    system.stopAction = ParticleStopAction::Destroy;
    rt.WakePending();
    // The handle turns false once the object is destroyed. The reference to system dangles from
    // then on, so the loop asks the handle before it reads system.
    const ObjectHandle effect(&system.gameObject());

    rt.Frame(kFrame);
    ASSERT_EQ(system.particleCount(), 12u);
    EXPECT_EQ(SpriteDraws().size(), 12u);
    // Both starting values lie outside the 0.4 to 0.6 range, so the first particle replaces them.
    float longest = 0.0f;
    float shortest = 1.0f;
    for (const Particle& p : system.particles()) {
        longest = std::max(longest, p.lifetime);
        shortest = std::min(shortest, p.lifetime);
    }
    ASSERT_GT(longest, shortest) << "lifetimes are picked from the range";

    // Born in frame 1, a particle is (n - 1) frames old after frame n.
    std::size_t previous = 12;
    for (int frame = 2; effect; ++frame) {
        rt.Frame(kFrame);
        const float age = static_cast<float>(frame - 1) * kFrame;
        // Half a frame of slack covers rounding, and the upper bound allows one frame more for the
        // removal. A longest life of 0.59 s is 35.4 frames, so the object must go at an age of 35
        // or 36 frames.
        if (!effect) {
            EXPECT_GE(age, longest - 0.5f * kFrame) << "the object went before its last particle died";
            EXPECT_LT(age, longest + 1.5f * kFrame) << "the object stayed after its last particle died";
            break;
        }
        if (age < shortest - 0.5f * kFrame) {
            ASSERT_EQ(system.particleCount(), 12u) << "at age " << age;
        }
        ASSERT_LE(system.particleCount(), previous) << "a burst emits nothing more";
        previous = system.particleCount();
        ASSERT_LT(frame, 120) << "never destroyed";
    }
}

// Builds a fresh runtime for each call, so that the seed is the only thing that differs between
// two runs. The seed is set before the system wakes, ahead of its random picks.
std::vector<Vector2> RunConfetti(std::uint64_t seed) {
    Runtime rt;
    NullRenderBackend backend(1080, 1920);
    rt.SetRenderBackend(&backend);
    rt.random().Seed(seed);
    auto* system = rt.CreateObject("Confetti").AddComponent<ParticleSystem>();
    system->duration = 0.5f;
    system->burstCount = 5;
    system->emissionRate = 30.0f;
    system->lifetime = {1.0f, 2.0f};
    system->startSpeed = {2.0f, 4.0f};
    system->spread = 120.0f;
    system->gravity = 3.0f;
    system->rotationSpeed = {-90.0f, 90.0f};
    rt.WakePending();
    // Twenty frames are a third of a second, less than the 0.5 s of emission and the 1 s minimum
    // lifetime. Nothing has stopped or died yet, so the count is 5 + 10 = 15.
    for (int i = 0; i < 20; ++i) rt.Frame(kFrame);
    std::vector<Vector2> positions;
    for (const Particle& p : system->particles()) positions.push_back(p.position);
    return positions;
}

TEST(ParticleReplayTest, SameSeedGivesTheSameParticles) {
    const auto first = RunConfetti(7);
    // The burst, then one particle every other frame at 30 per second.
    ASSERT_EQ(first.size(), 15u);
    // Compared without a tolerance: a replay has to reproduce the positions, not come close to
    // them.
    EXPECT_EQ(first, RunConfetti(7));
    EXPECT_NE(first, RunConfetti(8));
    EXPECT_NE(first[0], first[1]) << "particles of one burst are spread out";
}

TEST_F(ParticleTest, DrawnAtTheCameraProjectionWithSizeAndColourOverLife) {
    ParticleSystem& system = MakeSystem({1.0f, 2.0f});
    system.burstCount = 1;
    // Ranges with equal ends take chance out, so place, lifetime and rotation are known in
    // advance.
    system.startSpeed = {0.0f, 0.0f};
    system.lifetime = {1.0f, 1.0f};
    system.startSize = 1.0f;
    system.endSize = 0.5f;
    system.startColor = Color::White();
    system.endColor = Color(1.0f, 0.0f, 0.0f, 0.0f);
    system.startRotation = {30.0f, 30.0f};
    system.sortingLayerName = "Foreground";
    system.sortingOrder = 3;
    rt.WakePending();

    rt.Frame(kFrame);
    ASSERT_EQ(SpriteDraws().size(), 1u);
    const auto& entry = rt.lastDrawList().entries().back();
    EXPECT_EQ(entry.layer, rt.SortingLayerIndex("Foreground"));
    EXPECT_EQ(entry.order, 3);
    const SpriteDraw born = SpriteDraws()[0];
    EXPECT_EQ(born.image, "Fx/spark.svg");
    // 1 unit = 192 px on the long side; centre (540 + 192, 960 + 384) from the bottom-left.
    EXPECT_NEAR(born.rect.width, 192.0f, 1e-3f);
    // The 40 x 20 picture is twice as wide as it is high, so the height is half of 192.
    EXPECT_NEAR(born.rect.height, 96.0f, 1e-3f);
    EXPECT_NEAR(born.rect.x, 732.0f - 96.0f, 1e-3f);
    // The draw rectangle counts y from the top. The centre lies 1344 px above the bottom, which is
    // 576 from the top, and half the height of 96 less gives 528.
    EXPECT_NEAR(born.rect.y, 1920.0f - 1344.0f - 48.0f, 1e-3f);
    EXPECT_FLOAT_EQ(born.rotation, 30.0f);
    EXPECT_EQ(born.tint, Color::White());

    for (int i = 0; i < 30; ++i) rt.Frame(kFrame); // half its life
    const SpriteDraw middle = SpriteDraws().at(0);
    // Halfway from size 1 to 0.5 is 0.75 units, and 0.75 * 192 = 144.
    EXPECT_NEAR(middle.rect.width, 144.0f, 0.5f);
    EXPECT_NEAR(middle.rect.x + middle.rect.width * 0.5f, 732.0f, 1e-3f) << "stays centred";
    // Green and alpha both run from 1 to 0, while red is 1 at both ends and can be compared more
    // tightly.
    EXPECT_NEAR(middle.tint.g, 0.5f, 0.01f);
    EXPECT_NEAR(middle.tint.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(middle.tint.r, 1.0f);
}

// One row of the motion table. Angles are in degrees from the positive x axis, with 90 pointing
// up, and the emitter's rotation adds to the direction.
struct MotionCase {
    const char* label;
    float direction;
    float emitterRotation;
    float gravity;
    float timeScale;
    bool unscaled;
    Vector2 velocity; // expected start velocity in world units per second
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MotionCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.label; }

class ParticleMotionTest : public ParticleTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(ParticleMotionTest, FliesAlongItsDirectionUnderGravityOnItsClock) {
    const MotionCase& c = GetParam();
    ParticleSystem& system = MakeSystem({1.0f, 1.0f});
    system.gameObject().transform.localRotation = c.emitterRotation;
    system.burstCount = 1;
    system.startSpeed = {2.0f, 2.0f};
    system.lifetime = {5.0f, 5.0f};
    system.direction = c.direction;
    system.gravity = c.gravity;
    system.useUnscaledTime = c.unscaled;
    rt.time().timeScale = c.timeScale;
    rt.WakePending();

    for (int i = 0; i < 31; ++i) rt.Frame(kFrame);
    // Holds for the frozen row too: the burst comes at time zero and needs no time to pass.
    ASSERT_EQ(system.particleCount(), 1u);
    // The first of the 31 frames only gives birth, so 30 count. In the gravity row t = 0.5 s, so x
    // = 1 + 2 * 0.5 = 2 and y = 1 - 0.5 * 4 * 0.25 = 0.5. In the frozen row t = 0 and the particle
    // stays at (1, 1).
    const float t = 30.0f * kFrame * (c.unscaled ? 1.0f : c.timeScale);
    const Vector2 expected{1.0f + c.velocity.x * t, 1.0f + c.velocity.y * t - 0.5f * c.gravity * t * t};
    const Vector2 at = system.particles()[0].position;
    // Stepping frame by frame lands within a fraction of g * dt * t of the exact parabola.
    EXPECT_NEAR(at.x, expected.x, 0.02f);
    EXPECT_NEAR(at.y, expected.y, 0.02f);
}

// The label becomes part of the test's name, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Motion, ParticleMotionTest,
    ::testing::Values(MotionCase{"Right", 0.0f, 0.0f, 0.0f, 1.0f, false, {2.0f, 0.0f}},
                      MotionCase{"Up", 90.0f, 0.0f, 0.0f, 1.0f, false, {0.0f, 2.0f}},
                      MotionCase{"TurnedWithTheEmitter", 0.0f, 180.0f, 0.0f, 1.0f, false, {-2.0f, 0.0f}},
                      MotionCase{"FallsUnderGravity", 0.0f, 0.0f, 4.0f, 1.0f, false, {2.0f, 0.0f}},
                      MotionCase{"FrozenWithTheGame", 90.0f, 0.0f, 4.0f, 0.0f, false, {0.0f, 2.0f}},
                      MotionCase{"UnscaledMovesWhileFrozen", 90.0f, 0.0f, 4.0f, 0.0f, true, {0.0f, 2.0f}}),
    [](const ::testing::TestParamInfo<MotionCase>& param) { return std::string(param.param.label); });

TEST_F(ParticleTest, LoopBurstsEveryCycleUntilStopped) {
    ParticleSystem& system = MakeSystem();
    system.loop = true;
    system.duration = 0.25f;
    system.burstCount = 4;
    // Ten seconds outlast the two seconds of counting below, so the number of particles is four
    // times the number of cycles begun.
    system.lifetime = {10.0f, 10.0f};
    system.stopAction = ParticleStopAction::Destroy;
    rt.WakePending();
    const ObjectHandle effect(&system.gameObject());

    for (int i = 0; i < 60; ++i) rt.Frame(kFrame);
    // Cycles begin at 0, 0.25, 0.5 and 0.75 s; the one at 1 s is due in the next frame or this one.
    EXPECT_GE(system.particleCount(), 16u);
    EXPECT_LE(system.particleCount(), 20u);
    EXPECT_TRUE(system.isPlaying());

    system.Stop();
    const std::size_t left = system.particleCount();
    for (int i = 0; i < 60; ++i) rt.Frame(kFrame);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), left) << "stopping ends emission, not the live particles";
    EXPECT_TRUE(effect) << "the stop action waits for the last particle";
    // Up to ten more seconds, enough for the youngest particle to die; the loop ends as soon as
    // the object is gone.
    for (int i = 0; i < 600 && effect; ++i) rt.Frame(kFrame);
    EXPECT_FALSE(effect);
}

} // namespace
