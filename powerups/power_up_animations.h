#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

/// The animations of the power-ups and their effects. Controllers that wait for a trigger rest in a
/// still state without tracks, so that they touch nothing until asked.
struct PowerUpAnimations {
    static constexpr const char* kStillState = "Still";
    static constexpr const char* kCameraShakeState = "CameraShake";
    static constexpr const char* kCameraShakeTrigger = "shake";

    /// The pickup: a glowing, rocking fall, then the burst when it is tapped.
    static std::shared_ptr<const engine::AnimatorController> Pickup();
    /// The bomb's burst on a piece, as long as the bomb waits between two pieces.
    static std::shared_ptr<const engine::AnimatorController> BombBlast();
    /// A flash over the whole screen, played once.
    static std::shared_ptr<const engine::AnimatorController> ScreenFlash();
    /// The chain blast that takes one piece away.
    static std::shared_ptr<const engine::AnimatorController> RecycleBlast();
    /// The recycle chain's opening flash.
    static std::shared_ptr<const engine::AnimatorController> RecycleChainOpening();
    /// The slow-motion stopwatch and vignette, for the slow motion's 5 s of game time.
    static std::shared_ptr<const engine::AnimatorController> SlowmoClock();
    /// The main camera: still, and a short shake on the trigger "shake".
    static std::shared_ptr<const engine::AnimatorController> CameraShake();
};
