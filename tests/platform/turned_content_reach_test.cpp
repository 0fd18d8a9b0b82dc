// Where a turned draw of a picture that is clear but for a part of it may change the surface: the
// dirty rectangles of the software renderer take that box for the draw, so a box too small leaves
// a piece of the last frame on screen.
#include "platform/sdl/turned_content_reach.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace turned_content_reach_test {

using platform::BlitTurnedPicture;
using platform::ByteTint;
using platform::ContentOfRows;
using platform::PixelBox;
using platform::PixelPlane;
using platform::RowSpansOf;
using platform::TurnedContentReach;
using platform::TurnedPlacement;
using platform::TurnedReach;

struct Plane {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // The view points into `pixels`, so this object must outlive it and the vector must not grow
    // meanwhile. The last value is the row length in bytes, four to a pixel.
    PixelPlane plane() { return {pixels.data(), width, height, width * 4}; }
};

/// Clear but for `content`, which holds opaque and half covered pixels, premultiplied, alpha in
/// the top byte.
Plane PictureClearBut(int width, int height, const PixelBox& content) {
    // Every pixel starts as zero, wholly clear; the loops below give each pixel of the half-open
    // box an alpha of 128 or 255, so the box of what is not clear is exactly `content`.
    Plane p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0u)};
    for (int y = content.top; y < content.bottom; ++y) {
        for (int x = content.left; x < content.right; ++x) {
            const std::uint32_t alpha = (x + y) % 3 == 0 ? 128u : 255u;
            // Scaling by alpha keeps the colour premultiplied, never above its alpha. At (16, 2)
            // the sum 18 divides by 3, so alpha is 128; 490 % 200 is 90, and 90 * 128 / 255 gives
            // 45.
            const std::uint32_t grey = (static_cast<std::uint32_t>(x * 29 + y * 13) % 200u) * alpha / 255u;
            p.pixels[static_cast<std::size_t>(y * width + x)] = alpha << 24 | grey << 16 | grey << 8 | (alpha / 2);
        }
    }
    return p;
}

// An opaque ground on which no two pixels are alike at the sizes used here: green steps by 7 a
// column and blue by 11 a row, and neither repeats within 256 steps.
Plane Surface(int width, int height) {
    Plane s{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            s.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>((x * 7) % 256) << 8 |
                               static_cast<std::uint32_t>((y * 11) % 256));
        }
    }
    return s;
}

TEST(TurnedContentReach, ContentIsTheBoxOfEveryPixelThatIsNotClear) {
    struct Case {
        const char* what;
        PixelBox content;
    };
    // Boxes are half open: {5, 3, 9, 7} covers columns 5 to 8 and rows 3 to 6, and {11, 0, 12, 1}
    // is one pixel. For a wholly clear picture the answer must equal the default box, not merely
    // be empty.
    const Case cases[] = {
        {"a patch inside", {5, 3, 9, 7}},
        {"a single pixel", {11, 0, 12, 1}},
        {"touching the right and bottom edges", {8, 6, 16, 10}},
        {"all of it", {0, 0, 16, 10}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        Plane picture = PictureClearBut(16, 10, c.content);
        const std::vector<platform::RowSpan> spans = RowSpansOf(picture.pixels.data(), 16, 10, 16 * 4);
        EXPECT_EQ(ContentOfRows(spans.data(), 10), c.content) << c.what;
    }
}

TEST(TurnedContentReach, EveryPixelATurnedDrawChangesLiesInsideItAndItIsTighterThanTheWholeReach) {
    constexpr int kW = 120;
    constexpr int kH = 100;
    constexpr int kPictureW = 24;
    constexpr int kPictureH = 16;
    // Off the middle on both axes, so that a mirror or a turning point taken wrongly moves it.
    const PixelBox content{15, 2, 21, 7};
    struct Case {
        const char* what;
        TurnedPlacement placement;
    };
    // In the upright row the picture is drawn at twice its size from x = 40. Mirroring moves
    // columns 15 to 21 to 3 to 9, so the content lands between x = 46 and 58; without the mirror
    // it would be 70 to 82.
    const Case cases[] = {
        {"upright, mirrored left to right", {40.0f, 40.0f, 48.0f, 32.0f, 0.5f, 0.5f, 0.0f, true}},
        {"a twelfth of a turn about its middle", {40.2f, 38.7f, 48.0f, 32.0f, 0.5f, 0.5f, 30.0f}},
        {"a quarter turn about its top left corner", {50.0f, 30.0f, 48.0f, 32.0f, 0.0f, 0.0f, 90.0f}},
        {"turned back about a point off its middle", {35.5f, 40.1f, 48.0f, 32.0f, 0.2f, 0.7f, -40.0f}},
        {"mirrored upside down, turned an odd angle", {38.0f, 36.0f, 48.0f, 32.0f, 0.5f, 0.4f, 133.3f, false, true}},
        {"both mirrors, half a turn", {41.0f, 37.0f, 48.0f, 32.0f, 0.6f, 0.5f, 180.0f, true, true}},
        {"shrunk and turned", {50.3f, 45.8f, 17.0f, 11.0f, 0.5f, 0.5f, 61.0f}},
        {"stretched four times, mirrored, turned a little", {12.0f, 20.0f, 96.0f, 64.0f, 0.5f, 0.5f, 7.5f, true}},
    };
    for (const Case& c : cases) {
        Plane picture = PictureClearBut(kPictureW, kPictureH, content);
        Plane surface = Surface(kW, kH);
        // A full copy, pixels included, taken before the draw: afterwards it is the only record of
        // what the surface held.
        const Plane before = surface;
        // The clip is the whole surface, so that a pixel drawn outside the reach is not cut away
        // before it can be counted.
        BlitTurnedPicture(picture.plane(), surface.plane(), c.placement, ByteTint{}, PixelBox{0, 0, kW, kH});
        const PixelBox reach = TurnedContentReach(c.placement, kPictureW, kPictureH, content);
        int changed = 0;
        int strayed = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (surface.pixels[static_cast<std::size_t>(y * kW + x)] == before.pixels[static_cast<std::size_t>(y * kW + x)]) {
                    continue;
                }
                ++changed;
                // The pixel is asked about as a box one wide and one high, and the negated answer
                // adds 1 for each changed pixel the reach leaves out.
                strayed += !reach.Contains(PixelBox{x, y, x + 1, y + 1});
            }
        }
        // A draw that changed nothing would pass the stray count without testing it, so each
        // placement must first leave a mark.
        EXPECT_GT(changed, 0) << c.what;
        EXPECT_EQ(strayed, 0) << c.what;
        // The content is a twelfth of the picture: its reach is well inside the whole's.
        EXPECT_LT(reach.area() * 2, TurnedReach(c.placement, kPictureW, kPictureH).area()) << c.what;
    }
    // Clear content has to stay empty even through a turn of 30 degrees: rounding outwards must
    // not make a box out of nothing.
    EXPECT_TRUE(TurnedContentReach(cases[1].placement, kPictureW, kPictureH, PixelBox{}).empty());
}

// One picture number is noted at two sizes, and the second note must not replace the first. The
// larger content is the smaller one doubled, so a box returned for the wrong size shows.
TEST(TurnedContentReach, BoxesAreNotedPerPictureAndSize) {
    platform::TurnedContentBoxes boxes;
    Plane small = PictureClearBut(16, 10, {2, 3, 6, 5});
    Plane large = PictureClearBut(32, 20, {4, 6, 12, 10});
    const std::vector<platform::RowSpan> smallSpans = RowSpansOf(small.pixels.data(), 16, 10, 16 * 4);
    const std::vector<platform::RowSpan> largeSpans = RowSpansOf(large.pixels.data(), 32, 20, 32 * 4);
    PixelPlane smallPlane = small.plane();
    // The plane only borrows the spans, so the vectors are named locals that live past the calls
    // to Note.
    smallPlane.rowSpans = smallSpans.data();
    PixelPlane largePlane = large.plane();
    largePlane.rowSpans = largeSpans.data();
    boxes.Note(7, smallPlane);
    boxes.Note(7, largePlane);
    // These stop the test on null, since the comparisons below dereference what Find returns.
    ASSERT_NE(boxes.Find(7, 16, 10), nullptr);
    ASSERT_NE(boxes.Find(7, 32, 20), nullptr);
    EXPECT_EQ(*boxes.Find(7, 16, 10), (PixelBox{2, 3, 6, 5}));
    EXPECT_EQ(*boxes.Find(7, 32, 20), (PixelBox{4, 6, 12, 10}));
    EXPECT_EQ(boxes.Find(8, 16, 10), nullptr);
    // Without its rows' spans nothing is known of a picture's content.
    PixelPlane unknown = small.plane();
    // The number 9 has not been noted before, so no earlier box can answer for it; plane() sets no
    // row spans.
    boxes.Note(9, unknown);
    EXPECT_EQ(boxes.Find(9, 16, 10), nullptr);
}

} // namespace turned_content_reach_test
