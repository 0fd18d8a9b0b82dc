#pragma once

#include "engine/core/component.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Animator;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

/// The bubble a shield power-up puts over a bin. It glows in the bin's colour while it holds and
/// bursts, with a flash over the whole screen, when it takes a wrong piece.
class ShieldParticles : public engine::Component {
public:
    static constexpr const char* kIdleState = "ShieldIdle";
    static constexpr const char* kScaleState = "ShieldScale";
    static constexpr const char* kBreakState = "ShieldBreak";
    /// The break animation's closing event.
    static constexpr const char* kDestroyEvent = "DestroyShieldBubble";

    /// Resource path of the bubble picture.
    std::string shieldImg;
    engine::ComponentHandle<engine::SpriteRenderer> shield;
    engine::ComponentHandle<engine::Animator> shieldAnimator;
    /// The coloured glow inside the bubble, on its own animator so it keeps going while the bubble scales.
    engine::ComponentHandle<engine::Animator> forceField;
    /// Shards thrown when the bubble bursts.
    engine::ComponentHandle<engine::ParticleSystem> shards;
    /// Template of the flash shown when the bubble bursts.
    std::string tntShieldBreak;
    std::shared_ptr<const engine::AudioClip> shieldBreakSFX;
    /// While set, the bubble picture is shown; the break clears it so that the burst frames show.
    bool shieldSprite = true;
    bool isMuted = false;

    void Awake() override;
    void LateUpdate() override;
    void OnAnimationEvent(const std::string& eventName) override;

    void ShieldImage();
    void ScaleShield(int garbageType);
    void PlayShieldForceField(int garbageType);
    void BreakShield(int type);
    void PlayShieldPop(int garbageType);
    void DestroyShieldBubble();

    /// The glow state of a colour, empty for a type that has none.
    static const char* ForceFieldState(int garbageType);
    static const char* PopTrigger(int garbageType);
};
