/*
 * Works out which parts of the surface must be drawn again when a stretched raster moves up or
 * down. MeasureRowRuns reads the pixels and notes, for each band of columns, where each run of
 * equal rows began; VerticalShiftChanges then works from those runs without touching the pixels.
 * For each surface row it takes the texel rows that either frame may read, checks band by band
 * that they lie in one run, and joins neighbouring rows with equal spans into boxes. The runs
 * describe the pixels as they were when measured, so changed pixels need a new measurement.
 */
#include "platform/sdl/vertical_shift_changes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

// Input that can't be measured gives empty runs, which VerticalShiftChanges takes as knowing
// nothing and answers with the whole reach.
RowRuns MeasureRowRuns(const std::uint8_t* pixels, int width, int height, int pitch, int bandWidth) {
    RowRuns runs;
    if (!pixels || width <= 0 || height <= 0 || bandWidth <= 0) return runs;
    runs.width = width;
    runs.height = height;
    runs.bandWidth = bandWidth;
    // Rounded up so that a narrower last band is counted: 100 columns in bands of 32 give 4 bands,
    // the last 4 wide.
    runs.bands = (width + bandWidth - 1) / bandWidth;
    // Row 0 has no row above it, so its run starts at the 0 filled in here and the loop can begin
    // at row 1.
    runs.runStart.assign(static_cast<std::size_t>(runs.bands) * static_cast<std::size_t>(height), 0);
    for (int y = 1; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        const std::uint8_t* above = row - pitch;
        for (int band = 0; band < runs.bands; ++band) {
            const int from = band * bandWidth;
            const int count = std::min(bandWidth, width - from);
            const std::size_t at = static_cast<std::size_t>(band) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y);
            const bool same = std::memcmp(row + from * 4, above + from * 4, static_cast<std::size_t>(count) * 4) == 0;
            // Rows A A B B get the starts 0 0 2 2. Same(band, 0, 1) then holds as 0 <= 0, while
            // Same(band, 1, 2) fails as 2 > 1.
            runs.runStart[at] = same ? runs.runStart[at - 1] : y;
        }
    }
    return runs;
}

namespace {

/// The texel rows a surface row's filtering may read with the raster's top at `top`, a row more
/// on each side than the two it blends.
struct TexelRows {
    int first;
    int last;
};

TexelRows ReadRows(int row, int top, float scale, int rasterHeight) {
    // Maps the pixel's centre to texel centres. Row 10 with top 4 and scale 0.5 gives 6.5 * 0.5 -
    // 0.5 = 2.75, so rows 2 and 3 are blended and rows 1 to 4 returned.
    const float t = (static_cast<float>(row - top) + 0.5f) * scale - 0.5f;
    const int base = static_cast<int>(std::floor(t));
    return {std::clamp(base - 1, 0, rasterHeight - 1), std::clamp(base + 2, 0, rasterHeight - 1)};
}

} // namespace

std::vector<PixelBox> VerticalShiftChanges(const RowRuns& runs, float left, float width, float height, int beforeTop,
                                           int afterTop, const PixelBox& clip) {
    std::vector<PixelBox> boxes;
    if (width <= 0.0f || height <= 0.0f || clip.empty() || beforeTop == afterTop) return boxes;
    if (runs.empty()) {
        // Nothing known of its rows: all that either frame's draw reaches.
        const PixelBox reach = PixelBox{static_cast<int>(std::floor(left)) - 1, std::min(beforeTop, afterTop) - 1,
                                        static_cast<int>(std::ceil(left + width)) + 1,
                                        static_cast<int>(std::ceil(static_cast<float>(std::max(beforeTop, afterTop)) + height)) + 1}
                                   .Intersected(clip);
        if (!reach.empty()) boxes.push_back(reach);
        return boxes;
    }
    const float sx = width / static_cast<float>(runs.width);
    const float scale = static_cast<float>(runs.height) / height; // texel rows per surface row
    const int drawnLeft = static_cast<int>(std::floor(left)) - 1;
    const int drawnRight = static_cast<int>(std::ceil(left + width)) + 1;
    const int lowest = std::max(clip.left, drawnLeft);
    const int highest = std::min(clip.right, drawnRight);
    // Past this point lowest < highest, which the empty starting span of each row below relies on.
    if (lowest >= highest) return boxes;
    // The surface columns each band's texels reach, with a texel more on each side for the
    // filtering and a pixel for the rounding.
    std::vector<int> bandLeft(static_cast<std::size_t>(runs.bands));
    std::vector<int> bandRight(static_cast<std::size_t>(runs.bands));
    for (int band = 0; band < runs.bands; ++band) {
        const int from = band * runs.bandWidth;
        const int to = std::min(runs.width, from + runs.bandWidth);
        // With left 10, sx 2 and a band of texels 32 to 63, this gives floor(10 + 62) - 1 = 71 and
        // the right side ceil(10 + 130) + 1 = 141, before both are held to the drawn and clipped
        // columns.
        bandLeft[static_cast<std::size_t>(band)] =
            std::max(lowest, static_cast<int>(std::floor(left + static_cast<float>(from - 1) * sx)) - 1);
        bandRight[static_cast<std::size_t>(band)] =
            std::min(highest, static_cast<int>(std::ceil(left + static_cast<float>(to + 1) * sx)) + 1);
    }
    // Rows within a pixel of either frame's top or bottom edge change over the whole width.
    const int top = std::min(beforeTop, afterTop);
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(std::max(beforeTop, afterTop)) + height));
    // The bottom edge may fall between pixels because height is fractional, hence the wider
    // tolerance of 1.5 there.
    const auto nearEdge = [&](int row) {
        for (const int edge : {beforeTop, afterTop}) {
            if (std::abs(row - edge) <= 1) return true;
            const float end = static_cast<float>(edge) + height;
            if (std::abs(static_cast<float>(row) - end) <= 1.5f) return true;
        }
        return false;
    };
    // The two extra rows on each side let the loop reach the rows just outside the raster that
    // nearEdge still counts.
    const int firstRow = std::max(clip.top, top - 2);
    const int lastRow = std::min(clip.bottom, bottom + 2);
    for (int row = firstRow; row < lastRow; ++row) {
        // A row is inside when its centre lies above the bottom edge: top 0 and height 10.4 take
        // in row 9 but not row 10.
        const bool insideBefore = row >= beforeTop && static_cast<float>(row) + 0.5f < static_cast<float>(beforeTop) + height;
        const bool insideAfter = row >= afterTop && static_cast<float>(row) + 0.5f < static_cast<float>(afterTop) + height;
        // The span starts inside out, so the min and max below can grow it, and a row where
        // nothing changed is skipped by the test after them.
        int spanLeft = highest;
        int spanRight = lowest;
        if (nearEdge(row) || insideBefore != insideAfter) {
            spanLeft = lowest;
            spanRight = highest;
        } else if (insideBefore) {
            const TexelRows before = ReadRows(row, beforeTop, scale, runs.height);
            const TexelRows after = ReadRows(row, afterTop, scale, runs.height);
            // The rows of both frames are joined before the test. Each frame could read equal rows
            // of its own and still show a different colour if the two sets lay in different runs.
            const int from = std::min(before.first, after.first);
            const int to = std::max(before.last, after.last);
            for (int band = 0; band < runs.bands; ++band) {
                if (runs.Same(band, from, to)) continue;
                // One span covers all changed bands of the row, so unchanged bands between two
                // changed ones are drawn again too.
                spanLeft = std::min(spanLeft, bandLeft[static_cast<std::size_t>(band)]);
                spanRight = std::max(spanRight, bandRight[static_cast<std::size_t>(band)]);
            }
        }
        if (spanRight <= spanLeft) continue;
        // Rows next to each other changed over the same columns are one box.
        if (!boxes.empty() && boxes.back().bottom == row && boxes.back().left == spanLeft &&
            boxes.back().right == spanRight) {
            boxes.back().bottom = row + 1;
        } else {
            boxes.push_back({spanLeft, row, spanRight, row + 1});
        }
    }
    return boxes;
}

} // namespace platform
