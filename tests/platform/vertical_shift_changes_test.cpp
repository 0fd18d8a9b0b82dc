// A kept canvas draws a moved sky again only where its rows change: a pixel left out that a
// filtered draw of the moved raster would have changed stays stale on the player's screen.
#include "platform/sdl/vertical_shift_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using platform::MeasureRowRuns;
using platform::PixelBox;
using platform::RowRuns;
using platform::VerticalShiftChanges;

/// A 32-bit raster whose pixel (x, y) is `colour(x, y)` in each of its four bytes; rows padded.
struct Raster {
    int width;
    int height;
    int pitch;
    std::vector<std::uint8_t> bytes;

    Raster(int w, int h, const std::function<std::uint8_t(int, int)>& colour) : width(w), height(h), pitch(w * 4 + 12) {
        bytes.assign(static_cast<std::size_t>(pitch * h), 0xEE);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                for (int b = 0; b < 4; ++b) bytes[static_cast<std::size_t>(y * pitch + x * 4 + b)] = colour(x, y);
            }
        }
    }
    int At(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return bytes[static_cast<std::size_t>(y * pitch + x * 4)];
    }
};

/// What a GPU shows at a surface pixel for the raster stretched bilinearly over
/// (left, top, width, height), its edges clamped; -1 where the pixel's centre is outside.
int Sampled(const Raster& raster, float left, int top, float width, float height, int px, int py) {
    const double cx = px + 0.5;
    const double cy = py + 0.5;
    if (cx < left || cx >= left + width || cy < top || cy >= top + height) return -1;
    const double u = (cx - left) / width * raster.width - 0.5;
    const double v = (cy - top) / height * raster.height - 0.5;
    const int x0 = static_cast<int>(std::floor(u));
    const int y0 = static_cast<int>(std::floor(v));
    const double fx = u - x0;
    const double fy = v - y0;
    const double upper = raster.At(x0, y0) * (1 - fx) + raster.At(x0 + 1, y0) * fx;
    const double lower = raster.At(x0, y0 + 1) * (1 - fx) + raster.At(x0 + 1, y0 + 1) * fx;
    return static_cast<int>(std::lround(upper * (1 - fy) + lower * fy));
}

struct Outcome {
    int missed = 0;       ///< pixels that change but lie in no box
    long long area = 0;   ///< of the boxes
    int changed = 0;      ///< pixels that change
};

Outcome Check(const Raster& raster, float left, float width, float height, int before, int after, const PixelBox& clip) {
    const RowRuns runs = MeasureRowRuns(raster.bytes.data(), raster.width, raster.height, raster.pitch, 4);
    const std::vector<PixelBox> boxes = VerticalShiftChanges(runs, left, width, height, before, after, clip);
    Outcome outcome;
    for (const PixelBox& box : boxes) {
        EXPECT_TRUE(clip.Contains(box));
        outcome.area += box.area();
    }
    for (int y = clip.top; y < clip.bottom; ++y) {
        for (int x = clip.left; x < clip.right; ++x) {
            if (Sampled(raster, left, before, width, height, x, y) == Sampled(raster, left, after, width, height, x, y)) continue;
            ++outcome.changed;
            const bool inside = std::any_of(boxes.begin(), boxes.end(),
                                            [&](const PixelBox& b) { return b.Contains(PixelBox{x, y, x + 1, y + 1}); });
            outcome.missed += !inside;
        }
    }
    return outcome;
}

std::uint8_t Gradient(int, int y) { return static_cast<std::uint8_t>(40 + y / 12); } // a step every 12 rows

TEST(VerticalShiftChangesTest, RowsAreComparedBandByBand) {
    // A dot at (9, 5) breaks the run of its band (columns 8 to 11) only.
    const Raster raster(14, 8, [](int x, int y) { return static_cast<std::uint8_t>(x == 9 && y == 5 ? 200 : 10 + y / 4); });
    const RowRuns runs = MeasureRowRuns(raster.bytes.data(), raster.width, raster.height, raster.pitch, 4);
    ASSERT_EQ(runs.bands, 4); // the last one two columns wide
    EXPECT_TRUE(runs.Same(0, 0, 3));
    EXPECT_FALSE(runs.Same(0, 3, 4));
    EXPECT_TRUE(runs.Same(0, 4, 7));
    EXPECT_FALSE(runs.Same(2, 4, 5));
    EXPECT_FALSE(runs.Same(2, 5, 6));
    EXPECT_TRUE(runs.Same(2, 6, 7));
    EXPECT_TRUE(runs.Same(1, 4, 7));
    EXPECT_TRUE(runs.Same(3, 4, 7));
}

TEST(VerticalShiftChangesTest, EveryPixelAMoveChangesLiesInABoxAndTheRunsBetweenStepsAreLeftOut) {
    struct Case {
        const char* name;
        float left;
        float width;
        float height; ///< the raster is 24 x 96
        int before;
        int after;
        PixelBox clip;
        double mostShare; ///< of the clip the boxes may cover
    };
    const Case cases[] = {
        {"a pixel down, at the raster's size", 0.0f, 24.0f, 96.0f, -20, -19, {0, 0, 24, 60}, 0.6},
        {"a pixel up", 0.0f, 24.0f, 96.0f, -20, -21, {0, 0, 24, 60}, 0.6},
        {"three pixels down", 0.0f, 24.0f, 96.0f, -20, -17, {0, 0, 24, 60}, 0.9},
        {"stretched a third taller", -3.0f, 30.0f, 128.0f, -40, -39, {0, 0, 24, 60}, 0.6},
        {"squashed", 0.0f, 20.0f, 70.0f, -10, -9, {0, 0, 24, 50}, 0.7},
        {"its bottom edge inside the clip", 2.0f, 24.0f, 96.0f, -60, -59, {0, 0, 30, 50}, 0.8},
        {"its top edge inside the clip", 0.0f, 24.0f, 96.0f, 5, 6, {0, 0, 24, 60}, 0.8},
        {"a clip beside the picture", 0.0f, 24.0f, 96.0f, -20, -19, {40, 0, 60, 60}, 0.0},
    };
    const Raster raster(24, 96, Gradient);
    for (const Case& c : cases) {
        const Outcome outcome = Check(raster, c.left, c.width, c.height, c.before, c.after, c.clip);
        EXPECT_EQ(outcome.missed, 0) << c.name;
        EXPECT_LE(outcome.area, static_cast<long long>(c.mostShare * static_cast<double>(c.clip.area()))) << c.name;
        if (c.mostShare > 0.0) {
            EXPECT_GT(outcome.changed, 0) << c.name;
        }
    }
}

TEST(VerticalShiftChangesTest, ADiscInTheGradientAddsOnlyItsOwnColumns) {
    // A disc of changing rows in the right half, as the sun is in the sky.
    const Raster raster(32, 96, [](int x, int y) {
        const int dx = x - 24;
        const int dy = y - 48;
        return static_cast<std::uint8_t>(dx * dx + dy * dy < 36 ? 120 + dy * 3 : Gradient(x, y));
    });
    const PixelBox clip{0, 0, 32, 96};
    const Outcome outcome = Check(raster, 0.0f, 32.0f, 96.0f, 0, 1, clip);
    EXPECT_EQ(outcome.missed, 0);
    const RowRuns runs = MeasureRowRuns(raster.bytes.data(), raster.width, raster.height, raster.pitch, 4);
    long long leftHalf = 0;
    for (const PixelBox& box : VerticalShiftChanges(runs, 0.0f, 32.0f, 96.0f, 0, 1, clip)) {
        leftHalf += box.Intersected({0, 40, 12, 56}).empty() ? 0 : box.Intersected({0, 40, 12, 56}).area();
    }
    // Beside the disc only the gradient's steps at rows 42 and 48 and 54 (a few rows each) count.
    EXPECT_LE(leftHalf, 12 * 12);
}

TEST(VerticalShiftChangesTest, NoMoveGivesNothingAndUnknownRowsGiveAllOfThePicture) {
    const Raster raster(24, 96, Gradient);
    const RowRuns runs = MeasureRowRuns(raster.bytes.data(), raster.width, raster.height, raster.pitch, 4);
    EXPECT_TRUE(VerticalShiftChanges(runs, 0.0f, 24.0f, 96.0f, -5, -5, {0, 0, 24, 60}).empty());
    const auto unknown = VerticalShiftChanges(RowRuns{}, 0.0f, 20.0f, 96.0f, -5, -4, {0, 0, 24, 60});
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_TRUE(unknown.front().Contains({0, 0, 20, 60}));
}

} // namespace
