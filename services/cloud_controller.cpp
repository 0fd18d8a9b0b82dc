/*
 * Moves the cloud by the frame's time and destroys it once its right edge has passed the left edge
 * of the main camera's view. Without a camera it just drifts on.
 */
#include "services/cloud_controller.h"

#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void CloudController::Update() {
    transform().Translate({-speed * time().deltaTime, 0.0f, 0.0f});

    const engine::Camera* camera = engine::Camera::main(runtime());
    if (!camera) return;
    const auto* picture = gameObject().GetComponent<engine::SpriteRenderer>();
    // Half the width stands for the distance from position to right edge; without a sprite the
    // position alone decides.
    const float halfWidth = picture ? picture->WorldSize().x * 0.5f : 0.0f;
    const float viewLeft = camera->transform().position().x - camera->halfWidth();
    if (transform().position().x + halfWidth < viewLeft) gameObject().Destroy();
}
