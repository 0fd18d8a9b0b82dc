#pragma once

#include "engine/core/component.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

/// The bomb's blast on one piece: a burst picture where the piece sits, and a spray of sparks and
/// smoke with the boom, which outlive the piece and remove themselves once played.
class ExplosionPowerUp : public engine::Component {
public:
    /// The burst animation's closing event.
    static constexpr const char* kBlastEndEvent = "BlastEnd";

    /// Template of the sparks and smoke, made at the blast's position.
    std::string explosionParticles;
    std::shared_ptr<const engine::AudioClip> sfx;
    engine::ObjectHandle particles;

    void Awake() override;
    void OnAnimationEvent(const std::string& eventName) override;
};
