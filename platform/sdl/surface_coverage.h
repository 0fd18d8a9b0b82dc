#pragma once

#include "platform/sdl/raster_coverage.h"
#include "platform/sdl/sdl_handles.h"

#include <string>

namespace platform {

/// The opaque part of a raster is found in squares of this many pixels: at the sky's size a finer
/// grid costs a frame's time, and a square is less than a pass over the entries spares.
constexpr int kCoverageBlock = 8;

/// Whether a raster of width x height covers enough of a screen for its coverage to spare a
/// drawing pass more than its measuring costs.
bool CoverageWorthMeasuring(int width, int height);

/// How the top left width x height pixels of `surface` cover what lies beneath them, in squares of
/// kCoverageBlock; a raster without alpha (or one that cannot be read) covers all of it.
RasterCoverage MeasureSurfaceCoverage(SDL_Surface& surface, int width, int height);

class SdlRasterDiskCache;

/// Keeps in `disk` the coverage the picture cache would measure of `raster`, made of `svg` at
/// width x height as its Get makes pictures (measured whole), when it is large enough to be
/// measured at all: for rasters made ahead of time, so that a start need not measure them.
void KeepWholeRasterCoverage(SdlRasterDiskCache& disk, const std::string& svg, int width, int height,
                             SDL_Surface& raster);

} // namespace platform
