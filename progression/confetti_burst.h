#pragma once

#include "engine/core/game_object.h"

#include <string>

namespace engine {
class Runtime;
}

/// The celebration confetti of the reward screens: made from its template at the top right of the
/// view, turned towards the middle, and stopped with every spray inside it.
class ConfettiBurst {
public:
    static constexpr engine::Vector3 kPosition{1.5f, 5.6f, 0.0f};
    static constexpr float kTurnDegrees = 37.0f;

    /// The running burst, or an empty handle when the template is missing.
    static engine::ObjectHandle Start(engine::Runtime& rt, const std::string& confettiTemplate);
    /// Stops and clears every particle system in it and removes it; the handle is emptied.
    static void Stop(engine::ObjectHandle& burst);
};
