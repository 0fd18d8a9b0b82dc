#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CircleCollider2D : public Collider {
public:
    /// World units at scale 1; the larger of the two scale factors stretches it.
    float radius = 0.5f;

    ColliderShape ScaledShape() const override;
};

} // namespace engine
