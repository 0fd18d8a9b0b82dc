#include "platform/sdl/sdl_clear_page_texture.h"

#include "platform/sdl/clear_page_release.h"

#include <cstring>

namespace platform {

namespace {
// The layout SDL_CreateTextureFromSurface picks for this raster: its own, when the renderer takes it.
bool RendererTakesAsItIs(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == format) return true;
    }
    return false;
}
} // namespace

SdlTexturePtr MakeClearPageTexture(SDL_Renderer* renderer, SDL_Surface* raster, std::size_t* released) {
    if (released) *released = 0;
    if (!renderer || !raster || raster->w <= 0 || raster->h <= 0) return nullptr;
    const Uint32 format = raster->format->format;
    // Without an alpha channel SDL keeps a raster run-length coded, not as plain pixels.
    if (!SDL_ISPIXELFORMAT_ALPHA(format) || SDL_BYTESPERPIXEL(format) != 4 || !RendererTakesAsItIs(renderer, format)) {
        return nullptr;
    }
    // Streaming, since only such a texture lends out its pixels; the software renderer draws it as
    // it draws any other.
    SdlTexturePtr texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, raster->w, raster->h));
    if (!texture) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    const bool lockedSurface = SDL_MUSTLOCK(raster) && SDL_LockSurface(raster) == 0;
    const std::size_t rowBytes = static_cast<std::size_t>(raster->w) * 4;
    for (int y = 0; y < raster->h; ++y) {
        std::memcpy(static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                    static_cast<const Uint8*>(raster->pixels) + static_cast<std::ptrdiff_t>(y) * raster->pitch, rowBytes);
    }
    if (lockedSurface) SDL_UnlockSurface(raster);
    const std::size_t handedBack = ReleaseClearPages(pixels, static_cast<std::size_t>(pitch) * static_cast<std::size_t>(raster->h));
    SDL_UnlockTexture(texture.get());
    if (released) *released = handedBack;
    // As SDL_CreateTextureFromSurface carries them over.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_GetSurfaceBlendMode(raster, &blend) == 0) SDL_SetTextureBlendMode(texture.get(), blend);
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetSurfaceColorMod(raster, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(raster, &a);
    SDL_SetTextureColorMod(texture.get(), r, g, b);
    SDL_SetTextureAlphaMod(texture.get(), a);
    return texture;
}

} // namespace platform
