#pragma once

#include "platform/sdl/raster_coverage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Everything a raster's measured coverage follows from: the rasteriser and the document that made
/// the raster, the size it was asked for, and the part of it that was measured and how finely.
/// Rasters are made alike from the same of these, so their coverage is too.
struct KeptCoverageKey {
    std::uint32_t rasteriser = 0;
    std::uint64_t documentHash = 0;
    std::uint64_t documentBytes = 0;
    int askedWidth = 0;
    int askedHeight = 0;
    int areaWidth = 0; ///< the top left area of the raster that was measured
    int areaHeight = 0;
    int block = 0;     ///< the squares the opaque rectangle is made of (MeasureCoverage)
};

/// The part of a raster its coverage was measured over (its top left width x height pixels) and
/// how finely (the squares of MeasureCoverage).
struct MeasuredArea {
    int width = 0;
    int height = 0;
    int block = 0;
};

/// The bytes of a file that keeps `coverage` under `key`.
std::string EncodeKeptCoverage(const KeptCoverageKey& key, const RasterCoverage& coverage);
/// The coverage those bytes keep, when they were made by EncodeKeptCoverage under exactly `key`,
/// whole and unchanged, and their rectangles lie within the measured area; nothing otherwise.
std::optional<RasterCoverage> DecodeKeptCoverage(std::string_view bytes, const KeptCoverageKey& key);

} // namespace platform
