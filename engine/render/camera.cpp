/*
 * Converts points between world, viewport and screen space for an orthographic camera. Viewport
 * space is the middle step in both directions, and z is carried as the distance from the camera's
 * own z.
 */
#include "engine/render/camera.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_system.h"

namespace engine {

void Camera::Awake() { runtime().System<SpriteSystem>().AddCamera(this); }

Camera* Camera::main(Runtime& runtime) {
    auto* system = runtime.FindSystem<SpriteSystem>();
    return system ? system->MainCamera() : nullptr;
}

float Camera::aspect() const {
    const Runtime& rt = runtime();
    // A screen without height counts as square, which avoids dividing by zero.
    return rt.screenHeight() > 0 ? static_cast<float>(rt.screenWidth()) / static_cast<float>(rt.screenHeight()) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 c = transform().position();
    // With size 5 and aspect 2 the view is 20 units wide, so a point 5 units right of the camera
    // lands at 5 / 20 + 0.5 = 0.75.
    return {(world.x - c.x) / (2.0f * halfWidth()) + 0.5f, (world.y - c.y) / (2.0f * orthographicSize) + 0.5f,
            world.z - c.z};
}

// Exact inverse of WorldToViewportPoint; change the two together or taps will miss what is drawn.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 c = transform().position();
    return {c.x + (viewport.x - 0.5f) * 2.0f * halfWidth(), c.y + (viewport.y - 0.5f) * 2.0f * orthographicSize,
            c.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Runtime& rt = runtime();
    return {v.x * static_cast<float>(rt.screenWidth()), v.y * static_cast<float>(rt.screenHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Runtime& rt = runtime();
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(rt.screenWidth()), screen.y / static_cast<float>(rt.screenHeight()), screen.z});
}

float Camera::PixelsPerUnit() const {
    // A screen 1000 pixels high with size 5 shows 10 units, giving 100 pixels per unit.
    return static_cast<float>(runtime().screenHeight()) / (2.0f * orthographicSize);
}

} // namespace engine
