#pragma once

#include "engine/core/runtime_system.h"

#include <vector>

namespace engine {

class ParticleSystem;
class Runtime;

/// Moves every particle system in the animation phase and draws its particles through the main
/// camera, one sprite each.
class ParticleSystemRuntime : public RuntimeSystem {
public:
    explicit ParticleSystemRuntime(Runtime& runtime) : runtime_(runtime) {}
    /// Draws after the sprite system, so particles sit in front of sprites of the same layer and order.
    int Order() const override { return 60; }

    void Add(ParticleSystem* system) { systems_.push_back(system); }

    void OnAnimationStep() override;
    void OnDraw(DrawList& list) override;
    void OnComponentRemoved(Component* component) override;

private:
    Runtime& runtime_;
    std::vector<ParticleSystem*> systems_;
    bool stepping_ = false;
};

} // namespace engine
