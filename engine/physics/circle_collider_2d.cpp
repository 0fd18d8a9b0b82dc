/*
 * Scales a circle collider's fields into a shape; a negative scale mirrors the centre but leaves
 * the radius's sign alone.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CircleCollider2D::ScaledShape() const {
    const Vector2 scale = transform().lossyScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = {offset.x * scale.x, offset.y * scale.y};
    // Scale (-3, 2) turns radius 0.5 into 1.5.
    shape.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

} // namespace engine
