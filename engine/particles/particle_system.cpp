/*
 * Emits, moves and expires the particles of one emitter and looks up their pictures. Play arms the
 * state and Simulate advances it: old particles move and expire first, then emission cycles run.
 * Emission turns time into whole particles through a fractional debt carried between steps. The
 * playing state can outlast emission, ending in Simulate once the last particle is gone, when the
 * stop action gets its one chance per Play.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/runtime.h"
#include "engine/particles/particle_system_runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// A looping cycle far shorter than a frame must not turn one step into thousands of cycles.
constexpr int kMaxCyclesPerStep = 64;
} // namespace

void ParticleSystem::Awake() {
    if (!registered_) {
        runtime().System<ParticleSystemRuntime>().Add(this);
        registered_ = true;
    }
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    // The burst is only marked here and goes out in the next Simulate. Particles still alive from
    // an earlier run are kept.
    burstDue_ = true;
    stopActionDue_ = true;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
}

// Live particles stay in the list, and a stop action still due is not cancelled: a later Simulate
// that finds the list empty runs it.
void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
    burstDue_ = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped without drawing random numbers. RunCycles has already
    // paid its debt, so it is not made up later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // Always the same draws in the same order, so that a seed replays the same confetti.
    Random& rng = random();
    Particle p;
    p.position = transform().position().xy();
    p.lifetime = rng.Range(lifetime.min, lifetime.max);
    const float speed = rng.Range(startSpeed.min, startSpeed.max);
    // The spread is the full angle, centred on the direction: with no rotation, direction 90 and
    // spread 60 give 60 to 120 degrees.
    const float degrees = transform().rotation() + direction + rng.Range(-0.5f * spread, 0.5f * spread);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
    p.rotation = rng.Range(startRotation.min, startRotation.max);
    p.spin = rng.Range(rotationSpeed.min, rotationSpeed.max);
    p.sprite = sprites.empty() ? -1 : rng.Range(0, static_cast<int>(sprites.size()));
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = std::max(seconds, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the new speed moves the particle: from rest with
        // gravity 10 and a step of 0.1, it falls 0.1 in the first step.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // New particles come after the old ones have moved: they show at the emitter in the frame they are born.
    if (emitting_) RunCycles(dt);
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        if (stopActionDue_) {
            stopActionDue_ = false;
            if (stopAction == ParticleStopAction::Destroy) gameObject().Destroy();
        }
    }
}

void ParticleSystem::RunCycles(float seconds) {
    if (burstDue_) {
        burstDue_ = false;
        Emit(burstCount);
    }
    float left = seconds;
    // Time left over after the last permitted cycle is dropped, not carried into the next step.
    for (int cycles = 0; cycles < kMaxCyclesPerStep && emitting_; ++cycles) {
        // A slice stops at the cycle's end: with duration 1, cycle time 0.9 and a step of 0.25, it
        // is 0.1 and the other 0.15 goes to the next cycle.
        const float slice = std::clamp(duration - cycleTime_, 0.0f, left);
        // Rate 30 over 0.05 seconds adds 1.5: one particle goes out and 0.5 stays for later.
        emissionDebt_ += std::max(emissionRate, 0.0f) * slice;
        while (emissionDebt_ >= 1.0f) {
            emissionDebt_ -= 1.0f;
            EmitOne();
        }
        cycleTime_ += slice;
        left -= slice;
        if (cycleTime_ < duration) return;
        // A cycle without length uses up no time, so even a looping one ends here after its burst.
        if (!loop || duration <= 0.0f) {
            emitting_ = false;
            return;
        }
        cycleTime_ = 0.0f;
        Emit(burstCount);
        if (left <= 0.0f) return;
    }
}

const Sprite* ParticleSystem::SpriteOf(const Particle& particle) {
    // Comparing the path lists lets a change to sprites take effect on the next call. A rebuild
    // invalidates pointers returned earlier.
    if (loadedPaths_ != sprites) {
        loadedPaths_ = sprites;
        loadedSprites_.clear();
        for (const std::string& path : sprites) loadedSprites_.push_back(runtime().resources().LoadSprite(path));
    }
    // Besides -1, this catches an index chosen before the list became shorter.
    if (particle.sprite < 0 || particle.sprite >= static_cast<int>(loadedSprites_.size())) return nullptr;
    const Sprite& sprite = loadedSprites_[static_cast<std::size_t>(particle.sprite)];
    return sprite.valid() ? &sprite : nullptr;
}

} // namespace engine
