#pragma once

#include "engine/core/game_object.h"

#include <vector>

namespace engine {

class Collider;
class Input;
class PhysicsWorld;
class Runtime;

/// Taps on colliders: a finger that goes down on a collider and comes up still over it taps it,
/// unless something in front (a UI button) claimed the finger when it went down.
class TapTracker {
public:
    /// Reads this frame's touches and calls OnTapped on every component of each tapped object.
    void Track(Input& input, Runtime& runtime, PhysicsWorld& world);

private:
    struct Press {
        int fingerId;
        ComponentHandle<Collider> collider;
    };

    std::vector<Press> presses_;
};

} // namespace engine
