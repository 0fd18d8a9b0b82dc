#pragma once

#include "engine/core/runtime_system.h"

#include <vector>

namespace engine {

class Animator;
class Runtime;

/// Steps every animator in the animation phase, in the order they were made.
class AnimationSystem : public RuntimeSystem {
public:
    explicit AnimationSystem(Runtime& /*runtime*/) {}
    int Order() const override { return 10; }

    void Add(Animator* animator) { animators_.push_back(animator); }

    void OnAnimationStep() override;
    void OnComponentRemoved(Component* component) override;

private:
    std::vector<Animator*> animators_;
    bool stepping_ = false;
};

} // namespace engine
