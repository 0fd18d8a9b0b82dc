#pragma once

#include "engine/math/vector2.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. The canvas chains one per element so
/// that scale and rotation of a parent carry to its children.
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Affine2D Translation(Vector2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }
    static Affine2D Rotation(float degrees) {
        // Unrotated layouts stay exact, so that pixel rectangles compare equal.
        if (degrees == 0.0f) return {};
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0.0f, 0.0f};
    }

    /// This map applied after the other one.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }

    /// None for a map that flattens the plane (an element scaled to zero while it pops in).
    std::optional<Affine2D> Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        const float ia = d / det;
        const float ib = -b / det;
        const float ic = -c / det;
        const float id = a / det;
        return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

} // namespace engine
