#pragma once

#include "engine/core/runtime_system.h"

#include <vector>

namespace engine {

class PathTween;
class Runtime;

/// Advances every path tween in the animation phase on game time. A tween of an inactive object or
/// a disabled tween waits.
class TweenSystem : public RuntimeSystem {
public:
    explicit TweenSystem(Runtime& runtime) : runtime_(runtime) {}
    /// After the animators, so a tween moving an animated object wins over a position track.
    int Order() const override { return 20; }

    void Add(PathTween* tween) { tweens_.push_back(tween); }

    void OnAnimationStep() override;
    void OnComponentRemoved(Component* component) override;

private:
    Runtime& runtime_;
    std::vector<PathTween*> tweens_;
    bool stepping_ = false;
};

} // namespace engine
