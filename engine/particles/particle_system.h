#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/particles/particle.h"
#include "engine/resources/sprite.h"

#include <string>
#include <vector>

namespace engine {

/// A min..max pair picked from uniformly per particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

enum class ParticleStopAction {
    None,
    Destroy, ///< the object goes once the system has stopped emitting and its last particle died
};

/// Small sprites thrown from the object's position: confetti, smoke puffs, sparks. Particles live in
/// world space, so an emitter that moves leaves them behind. A cycle lasts `duration`: it opens with
/// the burst and emits `emissionRate` per second; a looping system starts the next cycle, another
/// stops emitting and is done when its last particle has died.
class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    /// Emitted at once at the start of every cycle.
    int burstCount = 0;
    /// Particles per second while a cycle runs.
    float emissionRate = 0.0f;
    /// A guard against a runaway rate; emission pauses while this many are alive.
    int maxParticles = 500;

    FloatRange lifetime{1.0f, 1.0f};
    /// World units per second.
    FloatRange startSpeed{1.0f, 1.0f};
    /// Degrees counter-clockwise from +x, turned with the object; 90 throws upwards.
    float direction = 90.0f;
    /// Full width of the cone around `direction`, in degrees; 360 throws all around.
    float spread = 0.0f;
    /// World units per second squared, pulling towards -y; negative values make smoke rise.
    float gravity = 0.0f;
    /// Size of the picture's longer side in world units, from birth to death.
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor;
    Color endColor;
    /// Degrees at birth and degrees per second.
    FloatRange startRotation{0.0f, 0.0f};
    FloatRange rotationSpeed{0.0f, 0.0f};
    /// Resource paths; each particle picks one at random.
    std::vector<std::string> sprites;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// Real time instead of game time: keeps celebrating on a frozen screen.
    bool useUnscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    void Awake() override;

    /// Starts a cycle from its beginning (with its burst), also when already playing.
    void Play();
    /// Stops emitting; live particles play out their lives, then the stop action runs.
    void Stop();
    /// Adds particles at once, outside of the cycle.
    void Emit(int count);
    /// From Play until emission has ended and the last particle died, or Stop.
    bool isPlaying() const { return playing_; }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    /// The picture of a particle, or null when it has none that loads.
    const Sprite* SpriteOf(const Particle& particle);

    /// One step of the animation phase; ParticleSystemRuntime calls it with this system's clock.
    void Simulate(float seconds);

private:
    void RunCycles(float seconds);
    void EmitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;
    bool stopActionDue_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;
    bool registered_ = false;

    std::vector<std::string> loadedPaths_;
    std::vector<Sprite> loadedSprites_;
};

} // namespace engine
