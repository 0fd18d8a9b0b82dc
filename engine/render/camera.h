#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

/// An orthographic camera looking down -z at its object's position. Screen points are pixels with
/// the origin at the bottom-left; viewport points run 0..1 across the screen.
class Camera : public Component {
public:
    /// Half the visible height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::FromHex(0x7EC8F0);

    void Awake() override;

    /// The camera that draws the world: the first one tagged "MainCamera", else the first one made.
    static Camera* main(Runtime& runtime);

    float aspect() const;
    float halfWidth() const { return orthographicSize * aspect(); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Pixels per world unit at the current screen size.
    float PixelsPerUnit() const;
};

} // namespace engine
