#include "platform/sdl/uncleared_surface.h"

#include <SDL.h>

#include <cstddef>

namespace platform {

SdlSurfacePtr UnclearedSurface(int width, int height, std::uint32_t format) {
    if (width <= 0 || height <= 0 || SDL_BYTESPERPIXEL(format) != 4) return nullptr;
    const int pitch = width * 4;
    void* pixels = SDL_SIMDAlloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
    if (!pixels) return nullptr;
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format));
    if (!surface) {
        SDL_SIMDFree(pixels);
        return nullptr;
    }
    // Handed over to the surface: without the mark of borrowed pixels, SDL_FreeSurface releases
    // them the way SDL releases those it allocates itself.
    surface->flags = (surface->flags & ~static_cast<Uint32>(SDL_PREALLOC)) | SDL_SIMD_ALIGNED;
    return surface;
}

} // namespace platform
