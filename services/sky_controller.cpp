/*
 * Moves the object down at kSpeed, scaled by frame time, while the flag is set and the main camera
 * sees its position above the limit.
 */
#include "services/sky_controller.h"

#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"

void SkyController::Update() {
    if (!scrollBackground) return;
    const engine::Camera* camera = engine::Camera::main(runtime());
    if (!camera) return;
    if (camera->WorldToViewportPoint(transform().position()).y > kLowestViewportY) {
        transform().Translate({0.0f, -kSpeed * time().deltaTime, 0.0f});
    }
}
