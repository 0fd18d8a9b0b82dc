#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

#include <cstdint>

namespace engine {

class Rigidbody2D;

/// A collider's outline in its object's frame before rotation, already multiplied by the lossy scale.
struct ColliderShape {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vector2 center;
    /// Circles.
    float radius = 0.0f;
    /// Boxes: full width and height.
    Vector2 size;

    bool operator==(const ColliderShape&) const = default;
};

/// A shape on its object's body. Triggers overlap instead of colliding and report OnTriggerEnter /
/// OnTriggerExit to every component of both objects; solid ones push dynamic bodies. A disabled
/// collider takes no part. Changes to the fields or the scale take effect at the next step.
class Collider : public Component {
public:
    bool isTrigger = false;
    /// From the object's position to the shape's centre, in the object's local units (scaled and
    /// rotated with it).
    Vector2 offset;

    void Awake() override;

    /// The Rigidbody2D of this collider's own object, null when the collider is static.
    Rigidbody2D* attachedRigidbody() const;

    virtual ColliderShape ScaledShape() const = 0;

private:
    friend class PhysicsWorld;
    std::uint64_t physicsId_ = 0; // 0 until the world knows it; never reused
};

} // namespace engine
