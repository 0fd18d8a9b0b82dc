/*
 * Builds the power-ups' animator controllers in code, each on the first call to its function and
 * kept in a static that later callers share. The burst, blast, flash, opening and clock clips end
 * with an event at their full length, through which the game learns that they have played. PowerUp
 * and ExplosionPowerUp, for example, destroy their object on theirs. A clip's length, its last
 * keys and its event time therefore have to change together.
 */
#include "powerups/power_up_animations.h"

#include "engine/animation/animator_controller.h"
#include "powerups/explosion_power_up.h"
#include "powerups/power_up.h"
#include "powerups/recycle_chain.h"
#include "powerups/recycle_explosion.h"
#include "powerups/slowmo_clock.h"

#include <string>
#include <utility>
#include <vector>

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::FloatKey;

namespace {

// Has no curves, so the camera is left alone while this state waits for a shake.
std::shared_ptr<AnimationClip> Still() {
    return std::make_shared<AnimationClip>(PowerUpAnimations::kStillState, 0.1f, false);
}

// Gives both axes the same keys, so the part keeps its proportions. The move has to come second,
// because X still needs the keys before it.
void Scale(AnimationClip& clip, const std::string& path, std::vector<FloatKey> keys) {
    clip.AddCurve(path, AnimatedProperty::ScaleX, keys);
    clip.AddCurve(path, AnimatedProperty::ScaleY, std::move(keys));
}

} // namespace

std::shared_ptr<const AnimatorController> PowerUpAnimations::Pickup() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        // The icon's first and last keys are equal, so its rock and its pulse run on without a
        // jump when the clip repeats.
        auto idle = std::make_shared<AnimationClip>(PowerUp::kIdleState, 1.6f, true);
        // A slow rock and a breathing glow: something worth tapping among the garbage.
        idle->AddCurve("Icon", AnimatedProperty::Rotation, {{0.0f, -9.0f}, {0.8f, 9.0f}, {1.6f, -9.0f}});
        Scale(*idle, "Icon", {{0.0f, 1.0f}, {0.4f, 1.06f}, {0.8f, 1.0f}, {1.2f, 1.06f}, {1.6f, 1.0f}});
        idle->AddCurve("Glow", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {1.6f, -90.0f}});
        Scale(*idle, "Glow", {{0.0f, 0.9f}, {0.8f, 1.1f}, {1.6f, 0.9f}});
        // Keeps the burst picture hidden until the burst clip switches it on at its own start.
        idle->AddActiveCurve("Pop", {{0.0f, false}});

        auto burst = std::make_shared<AnimationClip>(PowerUp::kExplosionState, 0.4f, false);
        burst->AddActiveCurve("Pop", {{0.0f, true}});
        Scale(*burst, "Pop", {{0.0f, 0.4f}, {0.15f, 1.25f}, {0.4f, 1.6f}});
        burst->AddCurve("Pop", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 0.0f}});
        // Starts at 1.1, the widest the idle glow gets, and swells from there while fading out.
        Scale(*burst, "Glow", {{0.0f, 1.1f}, {0.4f, 1.8f}});
        burst->AddCurve("Glow", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.4f, 0.0f}});
        // PowerUp answers this by releasing the taps it held back and destroying the pickup.
        // Without it a tapped pickup would stay where it is, since Update() no longer moves it.
        burst->AddEvent(0.4f, PowerUp::kExplosionFinishedEvent);

        auto built = std::make_shared<AnimatorController>();
        built->AddState(PowerUp::kIdleState, idle);
        built->AddState(PowerUp::kExplosionState, burst);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PowerUpAnimations::BombBlast() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto blast = std::make_shared<AnimationClip>("BombBlast", 0.3f, false);
        Scale(*blast, "Burst", {{0.0f, 0.3f}, {0.1f, 1.15f}, {0.3f, 1.35f}});
        blast->AddCurve("Burst", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.3f, 35.0f}});
        blast->AddCurve("Burst", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.16f, 1.0f}, {0.3f, 0.0f}});
        Scale(*blast, "Shockwave", {{0.0f, 0.2f}, {0.3f, 1.4f}});
        blast->AddCurve("Shockwave", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.3f, 0.0f}});
        // The 0.3 s equals kBombInterval, the pause after which the bomb removes the piece; a
        // longer clip would be cut off when the blast goes with its piece.
        blast->AddEvent(0.3f, ExplosionPowerUp::kBlastEndEvent);
        auto built = std::make_shared<AnimatorController>();
        built->AddState("BombBlast", blast);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PowerUpAnimations::ScreenFlash() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto flash = std::make_shared<AnimationClip>("ScreenFlash", 0.45f, false);
        // Reaches full strength in 0.06 s, then takes the remaining 0.39 s to fade.
        flash->AddCurve("", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.06f, 1.0f}, {0.45f, 0.0f}});
        flash->AddEvent(0.45f, RecycleExplosion::kFinishedEvent);
        auto built = std::make_shared<AnimatorController>();
        built->AddState("ScreenFlash", flash);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PowerUpAnimations::RecycleBlast() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto blast = std::make_shared<AnimationClip>("RecycleBlast", 0.5f, false);
        Scale(*blast, "", {{0.0f, 0.3f}, {0.14f, 1.2f}, {0.5f, 1.45f}});
        blast->AddCurve("", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.5f, -120.0f}});
        // Stays opaque until 0.3 s and fades over the last 0.2 s, so the picture is already
        // invisible when the finished event goes out.
        blast->AddCurve("", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.3f, 1.0f}, {0.5f, 0.0f}});
        blast->AddEvent(0.5f, RecycleExplosion::kFinishedEvent);
        auto built = std::make_shared<AnimatorController>();
        built->AddState("RecycleBlast", blast);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PowerUpAnimations::RecycleChainOpening() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto opening = std::make_shared<AnimationClip>("RecycleChainOpening", 1.1f, false);
        // Both parts get the same keys and so fade as one: in by 0.2 s, held until 0.75 s, gone at
        // 1.1 s.
        for (const char* part : {"Overlay", "Sign"}) {
            opening->AddCurve(part, AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.75f, 1.0f}, {1.1f, 0.0f}});
        }
        opening->AddEvent(1.1f, RecycleChain::kAnimationEndEvent);
        auto built = std::make_shared<AnimatorController>();
        built->AddState("RecycleChainOpening", opening);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PowerUpAnimations::SlowmoClock() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        // Game time: five seconds here are the slow motion's ten seconds for the player.
        constexpr float kLength = 5.0f;
        auto run = std::make_shared<AnimationClip>("SlowmoClockRun", kLength, false);
        // Pops past full size to 1.25, dips to 0.95 and settles at 0.42 s, then holds until 4.65 s
        // and shrinks away by 5 s. The closing keys are counted back from kLength, so they follow
        // when the length changes; it must stay above 0.77 s to keep the keys in order.
        Scale(*run, "Watch", {{0.0f, 0.0f}, {0.2f, 1.25f}, {0.32f, 0.95f}, {0.42f, 1.0f}, {kLength - 0.35f, 1.0f}, {kLength, 0.0f}});
        // Clockwise, and slow: about a turn every two and a half seconds of game time.
        run->AddCurve("Watch/Hand", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {kLength, -720.0f}});
        // Leaves over the same last 0.35 s as the watch, so both are gone together.
        run->AddCurve("Overlay", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.3f, 1.0f}, {kLength - 0.35f, 1.0f}, {kLength, 0.0f}});
        // Fires only if the clock lives that long: SlowmoVisuals() destroys it earlier when slow
        // motion is ended or started again.
        run->AddEvent(kLength, SlowmoClock::kDestroyEvent);
        auto built = std::make_shared<AnimatorController>();
        built->AddState("SlowmoClockRun", run);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PowerUpAnimations::CameraShake() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto shake = std::make_shared<AnimationClip>(kCameraShakeState, 0.24f, false);
        // Still for the last few frames: whichever frame ends the clip, the view is back in place.
        shake->AddCurve("", AnimatedProperty::PositionX,
                        {{0.0f, 0.0f}, {0.03f, 0.1f}, {0.07f, -0.09f}, {0.11f, 0.06f}, {0.15f, -0.03f}, {0.19f, 0.0f}});
        // Uses the same key times as X with opposite signs, such as 0.1 across with 0.08 down, so
        // the view jolts along a diagonal and both axes come to rest at 0.19 s.
        shake->AddCurve("", AnimatedProperty::PositionY,
                        {{0.0f, 0.0f}, {0.03f, -0.08f}, {0.07f, 0.1f}, {0.11f, -0.06f}, {0.15f, 0.03f}, {0.19f, 0.0f}});
        auto built = std::make_shared<AnimatorController>();
        built->AddState(kStillState, Still());
        // Back to the still state, so that the next shake's trigger finds it.
        built->AddState(kCameraShakeState, shake, kStillState);
        // ShakeCamera() sets its trigger through a constant of its own, "shake"; a camera with
        // this controller shakes for it only while both constants hold the same text.
        built->AddAnyStateTransition(kCameraShakeTrigger, kCameraShakeState);
        return built;
    }();
    return controller;
}
