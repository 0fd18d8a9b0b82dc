#pragma once

#include "platform/sdl/sdl_handles.h"

#include <SDL.h>

#include <cstddef>

namespace platform {

/// A texture of a raster for SDL's software renderer, whose pixels are kept in memory the program
/// can reach, so that the pages of its see-through rows are handed back to the system
/// (ReleaseClearPages): the same pixels, drawn the same, in less memory. Null where SDL would make
/// the texture in another layout than the raster's own, or not in memory, and the usual texture
/// is to be made instead. `released`, when given, receives the bytes handed back.
SdlTexturePtr MakeClearPageTexture(SDL_Renderer* renderer, SDL_Surface* raster, std::size_t* released = nullptr);

} // namespace platform
