/*
 * Copies one texture onto another by drawing it, since a renderer draws only to its current
 * target. The source's look and the renderer's target and clip are read first and put back last,
 * on the failing paths too.
 */
#include "platform/sdl/sdl_exact_texture_copy.h"

namespace platform {

TextureLook LookOf(SDL_Texture* texture) {
    TextureLook look;
    SDL_GetTextureBlendMode(texture, &look.blend);
    SDL_GetTextureColorMod(texture, &look.r, &look.g, &look.b);
    SDL_GetTextureAlphaMod(texture, &look.a);
    return look;
}

void SetLook(SDL_Texture* texture, const TextureLook& look) {
    SDL_SetTextureBlendMode(texture, look.blend);
    SDL_SetTextureColorMod(texture, look.r, look.g, look.b);
    SDL_SetTextureAlphaMod(texture, look.a);
}

bool CopyTextureExactly(SDL_Renderer* renderer, SDL_Texture* source, SDL_Texture* target,
                        const std::function<bool()>& onTarget, const SDL_Rect* placed) {
    const TextureLook look = LookOf(source);
    // Back on a texture target SDL keeps no clip of its own: the one in force is put back by hand.
    SDL_Texture* drawnOn = SDL_GetRenderTarget(renderer);
    const bool clipping = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    bool copied = SDL_SetRenderTarget(renderer, target) == 0;
    if (copied) {
        // The tint keeps its default of 255, which multiplies by one.
        SetLook(source, TextureLook{SDL_BLENDMODE_NONE});
        // A failed copy skips onTarget, and a failure of either still reaches the restoring calls
        // below.
        copied = SDL_RenderCopy(renderer, source, nullptr, placed) == 0 && (!onTarget || onTarget());
        SDL_SetRenderTarget(renderer, drawnOn);
        SDL_RenderSetClipRect(renderer, clipping ? &clip : nullptr);
    }
    SetLook(source, look);
    return copied;
}

} // namespace platform
