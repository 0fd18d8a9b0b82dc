#pragma once

#include "platform/sdl/dirty_rectangles.h"

#include <cstdint>
#include <vector>

namespace platform {

/// Which rows of a raster repeat the row above them, in bands of columns: a picture whose rows
/// repeat for long runs (a sky's gradient) shows the same pixels there when it moves up or down by
/// a few rows, so only where a run ends must it be drawn again.
struct RowRuns {
    int width = 0;
    int height = 0;
    int bandWidth = 0; ///< texel columns per band; the last band may be narrower
    int bands = 0;
    /// For band b and row r, at [b * height + r]: the first row of the run of equal rows that r is
    /// in (r itself where it differs from the row above).
    std::vector<std::int32_t> runStart;

    bool empty() const { return bands == 0; }
    /// Whether rows [from, to] of band b are all the same.
    bool Same(int band, int from, int to) const {
        return runStart[static_cast<std::size_t>(band) * static_cast<std::size_t>(height) + static_cast<std::size_t>(to)] <=
               from;
    }
};

/// Compares the rows of a 32-bit raster band by band (`bandWidth` columns each).
RowRuns MeasureRowRuns(const std::uint8_t* pixels, int width, int height, int pitch, int bandWidth);

/// Where a raster stretched with bilinear filtering over a rectangle at whole pixels, moved up or
/// down by whole pixels between two frames (`beforeTop`, `afterTop`; same left edge and size),
/// may show other pixels on the surface: boxes of rows and bands of columns, inside `clip`. A pixel
/// is left out only where every texel either frame's filtering may read for it lies in one run of
/// equal rows, with a texel to spare on each side for the rounding of the sampling. Without runs,
/// all that either draw reaches.
std::vector<PixelBox> VerticalShiftChanges(const RowRuns& runs, float left, float width, float height, int beforeTop,
                                           int afterTop, const PixelBox& clip);

} // namespace platform
