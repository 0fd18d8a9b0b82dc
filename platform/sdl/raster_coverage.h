#pragma once

#include "platform/sdl/dirty_rectangles.h"

#include <cstdint>

namespace platform {

/// How a raster covers what lies beneath it, in the raster's own pixels: a draw of it can change
/// pixels only inside `content`, and leaves nothing of what was beneath inside `opaque`.
struct RasterCoverage {
    PixelBox content; ///< every pixel that is not fully see-through lies inside; empty when none is
    PixelBox opaque;  ///< a large rectangle whose every pixel is fully opaque; may be empty
};

/// Reads the alpha byte of each pixel of a 32-bit raster (`alphaByte`: its place within a pixel).
/// The opaque rectangle is the largest made of whole squares of `block` pixels each fully opaque
/// (those at the right and bottom edges as far as the raster goes): a coarser grid is found faster
/// and leaves out at most a square's width along each side.
RasterCoverage MeasureCoverage(const std::uint8_t* pixels, int width, int height, int pitch, int alphaByte, int block);

} // namespace platform
