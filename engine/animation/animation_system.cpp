#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"

#include <algorithm>

namespace engine {

void AnimationSystem::OnAnimationStep() {
    stepping_ = true;
    // Animators made by an event handler wait for the next frame; ones removed meanwhile (a screen
    // loaded by a handler) are left as holes and swept afterwards.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i];
        if (!animator || !animator->enabled || !animator->gameObject().activeInHierarchy()) continue;
        animator->Step();
    }
    stepping_ = false;
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
}

void AnimationSystem::OnComponentRemoved(Component* component) {
    if (stepping_) {
        for (Animator*& a : animators_) {
            if (a == component) a = nullptr;
        }
        return;
    }
    animators_.erase(std::remove(animators_.begin(), animators_.end(), component), animators_.end());
}

} // namespace engine
