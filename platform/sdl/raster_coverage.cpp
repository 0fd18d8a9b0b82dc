/*
 * Measures a raster's alpha row by row, giving the box around everything not fully see-through and
 * a large box that is opaque throughout. The same loop over the rows clears cells of a coarse grid
 * that starts out all opaque. LargestRectangle then searches that grid, and its answer in cells is
 * scaled back to pixels.
 */
#include "platform/sdl/raster_coverage.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

namespace {
/// The largest rectangle of true cells of a grid (row by row: how many true cells stand above and
/// on each cell of the row, and the largest rectangle under those columns, a stack of rising ones).
PixelBox LargestRectangle(const std::vector<bool>& cells, int columns, int rows) {
    // The extra column of height 0 empties the stack at the end of each row, so rectangles that
    // reach the right edge are measured too.
    std::vector<int> above(static_cast<std::size_t>(columns) + 1, 0); // the last one stays 0
    std::vector<int> rising;
    rising.reserve(above.size());
    long long best = 0;
    PixelBox found;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            int& tall = above[static_cast<std::size_t>(x)];
            tall = cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)] ? tall + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= columns; ++x) {
            const int here = above[static_cast<std::size_t>(x)];
            // Columns at least as tall as this one end here. With heights 2, 3, 1, reaching x = 2
            // pops the 3 (area 3 x 1), then the 2, which spans from column 0 (area 2 x 2 = 4). Of
            // equal heights, the last one popped gets the full width.
            while (!rising.empty() && above[static_cast<std::size_t>(rising.back())] >= here) {
                const int tall = above[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                const long long area = static_cast<long long>(tall) * (x - from);
                if (area > best) {
                    best = area;
                    found = {from, y + 1 - tall, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    return found;
}
} // namespace

RasterCoverage MeasureCoverage(const std::uint8_t* pixels, int width, int height, int pitch, int alphaByte, int block) {
    RasterCoverage coverage;
    if (!pixels || width <= 0 || height <= 0 || block <= 0) return coverage;
    // Rounded up so that a partial cell counts: width 10 with block 4 gives 3 columns, the last 2
    // pixels wide.
    const int columns = (width + block - 1) / block;
    const int rows = (height + block - 1) / block;
    std::vector<bool> opaque(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), true);
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* alpha = pixels + static_cast<std::ptrdiff_t>(y) * pitch + alphaByte;
        const auto at = [&](int x) { return alpha[static_cast<std::ptrdiff_t>(x) * 4]; };
        int first = 0;
        while (first < width && at(first) == 0) ++first;
        if (first < width) {
            int last = width - 1;
            while (at(last) == 0) --last;
            left = std::min(left, first);
            right = std::max(right, last + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
        const std::size_t row = static_cast<std::size_t>(y / block) * static_cast<std::size_t>(columns);
        for (int bx = 0; bx < columns; ++bx) {
            if (!opaque[row + static_cast<std::size_t>(bx)]) continue;
            // The AND stays 255 only if every alpha is 255; a cell once cleared is skipped in the
            // block's later rows.
            std::uint8_t all = 255;
            for (int x = bx * block, end = std::min(width, x + block); x < end; ++x) all &= at(x);
            if (all != 255) opaque[row + static_cast<std::size_t>(bx)] = false;
        }
    }
    if (right > left) coverage.content = {left, top, right, bottom};
    const PixelBox cells = LargestRectangle(opaque, columns, rows);
    if (!cells.empty()) {
        // Clipped because a partial cell scales past the raster: 3 x 4 = 12 becomes 10.
        coverage.opaque = {cells.left * block, cells.top * block, std::min(width, cells.right * block),
                           std::min(height, cells.bottom * block)};
    }
    return coverage;
}

} // namespace platform
