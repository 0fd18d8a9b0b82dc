/*
 * Registers each renderer with the sprite system as it wakes, and works out the world size that
 * the system draws it at.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_system.h"

#include <cmath>

namespace engine {

void SpriteRenderer::Awake() { runtime().System<SpriteSystem>().AddRenderer(this); }

void SpriteRenderer::SetSprite(const std::string& path, float pixelsPerUnit) {
    sprite = runtime().resources().LoadSprite(path, pixelsPerUnit);
}

Vector2 SpriteRenderer::WorldSize() const {
    const Vector2 base = (drawSize.x > 0.0f && drawSize.y > 0.0f) ? drawSize : sprite.worldSize();
    const Vector2 scale = transform().lossyScale();
    // Mirrored objects keep a positive size; SpriteSystem::OnDraw reads the sign as a flip.
    return {base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
}

} // namespace engine
