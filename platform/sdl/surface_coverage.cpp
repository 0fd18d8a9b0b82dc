/*
 * Measures which part of a large raster is opaque and stores the answer on disk beside the
 * picture's source and size. The size check comes first, so small rasters are neither measured nor
 * stored.
 */
#include "platform/sdl/surface_coverage.h"

#include "platform/sdl/sdl_raster_disk_cache.h"

#include <SDL.h>

#include <cstdint>

namespace platform {

namespace {
// Smaller rasters cover too little of a screen to spare a drawing pass anything worth their
// measuring.
constexpr long long kLeastMeasuredPixels = 512 * 512;
} // namespace

// Widened before multiplying, so large sides cannot overflow an int; 1024 x 256 just reaches the
// limit.
bool CoverageWorthMeasuring(int width, int height) { return static_cast<long long>(width) * height >= kLeastMeasuredPixels; }

RasterCoverage MeasureSurfaceCoverage(SDL_Surface& surface, int width, int height) {
    RasterCoverage coverage{{0, 0, width, height}, {0, 0, width, height}};
    if (surface.format->Amask != 0 && surface.format->BytesPerPixel == 4 && SDL_LockSurface(&surface) == 0) {
        // The shift counts bytes from the low end of the pixel value, while the measuring walks
        // memory: a shift of 24 is byte 3 on little-endian machines and byte 0 on big-endian ones.
        int alphaByte = surface.format->Ashift / 8;
        if (SDL_BYTEORDER == SDL_BIG_ENDIAN) alphaByte = 3 - alphaByte;
        coverage = MeasureCoverage(static_cast<const std::uint8_t*>(surface.pixels), width, height, surface.pitch,
                                   alphaByte, kCoverageBlock);
        SDL_UnlockSurface(&surface);
    }
    return coverage;
}

void KeepWholeRasterCoverage(SdlRasterDiskCache& disk, const std::string& svg, int width, int height,
                             SDL_Surface& raster) {
    if (!CoverageWorthMeasuring(raster.w, raster.h)) return;
    disk.StoreCoverage(svg, width, height, {raster.w, raster.h, kCoverageBlock},
                       MeasureSurfaceCoverage(raster, raster.w, raster.h));
}

} // namespace platform
