#include "engine/tween/tween_system.h"

#include "engine/core/runtime.h"
#include "engine/tween/path_tween.h"

#include <algorithm>

namespace engine {

void TweenSystem::OnAnimationStep() {
    stepping_ = true;
    const float dt = runtime_.time().deltaTime;
    // Completion callbacks may add tweens (they wait for the next frame) or load a screen, which
    // removes tweens while this loop runs: those leave holes, swept afterwards.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        PathTween* tween = tweens_[i];
        if (!tween || !tween->enabled || !tween->gameObject().activeInHierarchy()) continue;
        tween->Advance(dt);
    }
    stepping_ = false;
    tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), nullptr), tweens_.end());
}

void TweenSystem::OnComponentRemoved(Component* component) {
    if (stepping_) {
        for (PathTween*& t : tweens_) {
            if (t == component) t = nullptr;
        }
        return;
    }
    tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), component), tweens_.end());
}

} // namespace engine
