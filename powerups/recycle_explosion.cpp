/*
 * Plays out a blast and, on its animation's closing event, removes the piece given through
 * SetGarbageToRemove and then itself. With coverScreen set, Start first stretches the picture over
 * the view.
 */
#include "powerups/recycle_explosion.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "garbage/garbage_item.h"

void RecycleExplosion::Start() {
    if (coverScreen) setBackgroundSize();
}

void RecycleExplosion::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kFinishedEvent) animatinoFinished();
}

void RecycleExplosion::SetGarbageToRemove(GarbageItem& garbage) { garbageToRemove = &garbage; }

void RecycleExplosion::animatinoFinished() {
    GarbageItem* piece = garbageToRemove.get();
    garbageToRemove = {};
    // The piece may have gone, or be due to go, while the blast played; then just the blast is
    // destroyed.
    if (piece && !piece->gameObject().destroyRequested()) piece->removeGarbageFromScene();
    gameObject().Destroy();
}

void RecycleExplosion::setBackgroundSize() {
    auto* picture = gameObject().GetComponent<engine::SpriteRenderer>();
    const engine::Camera* camera = engine::Camera::main(runtime());
    if (!picture || !picture->sprite.valid() || !camera || runtime().screenHeight() <= 0) return;
    transform().localScale = {1.0f, 1.0f};
    const engine::Vector2 size = picture->sprite.worldSize();
    const float halfHeight = camera->orthographicSize;
    const float width = static_cast<float>(runtime().screenWidth());
    const float height = static_cast<float>(runtime().screenHeight());
    // With a half height of 5, a 720 by 1280 screen and a picture of 2 by 4 units, this gives 2.81
    // and 2.5.
    transform().localScale = {2.0f * halfHeight / height * width / size.x, 2.0f * halfHeight / size.y};
}
