#include "engine/physics/box_collider_2d.h"

#include <cmath>

namespace engine {

ColliderShape BoxCollider2D::ScaledShape() const {
    const Vector2 scale = transform().lossyScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // A mirrored object mirrors where the box sits, not its extent.
    shape.center = {offset.x * scale.x, offset.y * scale.y};
    shape.size = {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
    return shape;
}

} // namespace engine
