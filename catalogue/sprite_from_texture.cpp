/*
 * Loads a sprite through the runtime's resources and overrides its pivot with {0.5, 0.5}.
 */
#include "catalogue/sprite_from_texture.h"

#include "engine/core/runtime.h"

engine::Sprite SpriteFromTexture::SpriteFromTexture2D(engine::Runtime& runtime, const std::string& path) {
    engine::Sprite sprite = runtime.resources().LoadSprite(path);
    sprite.pivot = {0.5f, 0.5f};
    return sprite;
}
