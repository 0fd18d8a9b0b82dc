#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider2D : public Collider {
public:
    /// Full width and height in world units at scale 1.
    Vector2 size{1.0f, 1.0f};

    ColliderShape ScaledShape() const override;
};

} // namespace engine
