#pragma once

#include "engine/math/vector2.h"

namespace engine {

/// One live particle of a ParticleSystem, in world units and seconds.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float rotation = 0.0f; ///< degrees counter-clockwise
    float spin = 0.0f;     ///< degrees per second
    int sprite = -1;       ///< index into the system's sprite list; -1 without pictures

    /// 0 when emitted, 1 at the end of its life.
    float lifeFraction() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

} // namespace engine
