#include "platform/sdl/sdl_exact_texture_copy.h"

#include <SDL.h>

namespace platform {

bool CopyTextureExactly(SDL_Renderer* renderer, SDL_Texture* source, SDL_Texture* target,
                        const std::function<bool()>& onTarget, const SDL_Rect* placed) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    // Back on a texture target SDL keeps no clip of its own: the one in force is put back by hand.
    SDL_Texture* drawnOn = SDL_GetRenderTarget(renderer);
    const bool clipping = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    bool copied = SDL_SetRenderTarget(renderer, target) == 0;
    if (copied) {
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        copied = SDL_RenderCopy(renderer, source, nullptr, placed) == 0 && (!onTarget || onTarget());
        SDL_SetRenderTarget(renderer, drawnOn);
        SDL_RenderSetClipRect(renderer, clipping ? &clip : nullptr);
    }
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    return copied;
}

} // namespace platform
