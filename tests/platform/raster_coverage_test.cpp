// A raster's coverage decides what a kept canvas leaves undrawn: a pixel wrongly called opaque or
// see-through leaves stale pixels on the screen.
#include "platform/sdl/raster_coverage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::MeasureCoverage;
using platform::PixelBox;

/// A 32-bit raster drawn from rows of characters: '.' see-through, 'o' half, '#' opaque; the alpha
/// byte sits at `alphaByte`, the other bytes hold noise a reader of the wrong byte would trip on.
struct Raster {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

Raster Draw(const std::vector<std::string>& rows, int alphaByte) {
    Raster raster;
    raster.height = static_cast<int>(rows.size());
    raster.width = static_cast<int>(rows.front().size());
    raster.pitch = raster.width * 4 + 8; // rows padded, as a surface's may be
    raster.bytes.assign(static_cast<std::size_t>(raster.pitch * raster.height), 0x80);
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            raster.bytes[static_cast<std::size_t>(y * raster.pitch + x * 4 + alphaByte)] = c == '#' ? 255 : c == 'o' ? 128 : 0;
        }
    }
    return raster;
}

TEST(RasterCoverageTest, FindsWhatTheRasterDrawsAndTheLargestRectangleItCoversFully) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        PixelBox content;
        PixelBox opaque;
        int block = 1;
    };
    const std::vector<std::string> wall(12, "########");
    std::vector<std::string> spoilt = wall;
    spoilt[1][5] = 'o';
    const Case cases[] = {
        {"nothing drawn", {"....", "....", "...."}, {}, {}},
        {"all opaque", {"####", "####", "####"}, {0, 0, 4, 3}, {0, 0, 4, 3}},
        {"a skyline over opaque ground", {"......", "..#...", ".###o.", "######", "######"}, {0, 1, 6, 5}, {0, 3, 6, 5}},
        {"a half see-through pixel breaks the rectangle", {"####", "##o#", "####", "####", "####"}, {0, 0, 4, 5}, {0, 2, 4, 5}},
        {"the larger of two rectangles", {"#####", "#...#", "#####", "#####", "#####"}, {0, 0, 5, 5}, {0, 2, 5, 5}},
        {"soft edges on both sides", {"o##o", "o##o", "...."}, {0, 0, 4, 2}, {1, 0, 3, 2}},
        {"a column down the middle", {".#.", ".#.", ".#.", "o#o"}, {0, 0, 3, 4}, {1, 0, 2, 4}},
        // In squares of four pixels, as large rasters are measured.
        {"a soft pixel spoils its square", spoilt, {0, 0, 8, 12}, {0, 4, 8, 12}, 4},
        {"squares at the edges reach as far as the raster", {"######", "######", "######", "######", "######", "######"},
         {0, 0, 6, 6}, {0, 0, 6, 6}, 4},
        {"a soft pixel in an edge square", {"######", "######", "######", "######", "######", "#####o"},
         {0, 0, 6, 6}, {0, 0, 6, 4}, 4},
        {"a faint piece in a corner", {"...", "...", "..o"}, {2, 2, 3, 3}, {}},
    };
    for (const Case& c : cases) {
        for (const int alphaByte : {0, 3}) {
            const Raster raster = Draw(c.rows, alphaByte);
            const auto coverage =
                MeasureCoverage(raster.bytes.data(), raster.width, raster.height, raster.pitch, alphaByte, c.block);
            EXPECT_EQ(coverage.content, c.content) << c.name << ", alpha byte " << alphaByte;
            EXPECT_EQ(coverage.opaque, c.opaque) << c.name << ", alpha byte " << alphaByte;
        }
    }
}

} // namespace
