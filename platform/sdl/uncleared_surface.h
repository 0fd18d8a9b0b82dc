#pragma once

#include "platform/sdl/sdl_handles.h"

#include <cstdint>

namespace platform {

/// A 32-bit surface of width x height whose pixels are left as the allocator gave them, for a
/// caller that writes every pixel itself: SDL clears every new surface, which for the kept rasters
/// of the browser's first menu took about 90 ms of a slowed phone's start. It is freed as any other
/// surface (SDL_FreeSurface releases the pixels). Null when it cannot be made.
SdlSurfacePtr UnclearedSurface(int width, int height, std::uint32_t format);

} // namespace platform
