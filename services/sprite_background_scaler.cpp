/*
 * Works out, for each axis on its own, the scale that makes a picture match the camera's view, and
 * applies it once at start.
 */
#include "services/sprite_background_scaler.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

engine::Vector2 SpriteBackgroundScaler::CoveringScale(engine::Runtime& runtime, engine::Vector2 pictureSize) {
    const engine::Camera* camera = engine::Camera::main(runtime);
    if (!camera || pictureSize.x <= 0.0f || pictureSize.y <= 0.0f || runtime.screenHeight() <= 0) return {1.0f, 1.0f};
    const float viewHeight = 2.0f * camera->orthographicSize;
    // The width follows the screen's shape: a view 10 units high on a 1080 by 1920 screen is 5.625
    // wide.
    const float viewWidth = viewHeight / static_cast<float>(runtime.screenHeight()) * static_cast<float>(runtime.screenWidth());
    return {viewWidth / pictureSize.x, viewHeight / pictureSize.y};
}

void SpriteBackgroundScaler::Start() {
    auto* picture = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!picture || !picture->sprite.valid()) return;
    // Back to 1 first, because CoveringScale expects the picture's size at scale 1.
    transform().localScale = {1.0f, 1.0f};
    transform().localScale = CoveringScale(runtime(), picture->WorldSize());
}
