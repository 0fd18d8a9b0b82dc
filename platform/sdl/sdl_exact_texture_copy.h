#pragma once

#include <SDL.h>

#include <functional>

namespace platform {

/// How a texture is drawn over what lies beneath: its blend mode and its tint.
struct TextureLook {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
};
TextureLook LookOf(SDL_Texture* texture);
void SetLook(SDL_Texture* texture, const TextureLook& look);

/// Draws `source` over the whole of `target`, a texture target, or at `placed` on it, with its
/// pixels as they are (alpha included, no tint, no blending), then runs `onTarget` while `target`
/// is still drawn on. The renderer's target and clip and the source's blend mode and tint are as
/// they were afterwards. False when the copy or `onTarget` fails.
bool CopyTextureExactly(SDL_Renderer* renderer, SDL_Texture* source, SDL_Texture* target,
                        const std::function<bool()>& onTarget = {}, const SDL_Rect* placed = nullptr);

} // namespace platform
