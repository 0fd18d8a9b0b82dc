/*
 * Scales the picture once, in Start, to the main camera's view and sets it on the view's lower
 * left corner; without a valid picture, a camera or a screen height it is left as it was.
 */
#include "powerups/rushmore_face.h"

#include "core/const_vars.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void RushmoreFace::Start() {
    auto* picture = gameObject().GetComponent<engine::SpriteRenderer>();
    const engine::Camera* camera = engine::Camera::main(runtime());
    if (!picture || !picture->sprite.valid() || !camera || runtime().screenHeight() <= 0) return;
    transform().localScale = {1.0f, 1.0f};

    const float halfHeight = camera->orthographicSize;
    const float screenWidth = static_cast<float>(runtime().screenWidth());
    const float screenHeight = static_cast<float>(runtime().screenHeight());
    const engine::Vector2 size = picture->sprite.worldSize();
    engine::Vector2 scale{2.0f * halfHeight / screenHeight * screenWidth / size.x, 2.0f * halfHeight / size.y};
    if (ConstVars::ScaleFactor() < ConstVars::longScreenAspect) scale.y *= kLongScreenHeightShare;
    transform().localScale = scale;

    const engine::Vector3 corner = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    // Measured after scaling, since the position is the picture's centre: a corner at x -2.8 and a
    // drawn width of 5.6 put it at 0.
    const engine::Vector2 drawn = picture->WorldSize();
    transform().SetPosition({corner.x + drawn.x * 0.5f, corner.y + drawn.y * 0.5f, 0.0f});
}
