// Turned draws leave out the clear ends of a picture's rows: where each row holds anything, and
// that a draw told so leaves the very pixels of one that reads every pixel.
#include "platform/sdl/picture_row_spans.h"
#include "platform/sdl/turned_picture_blit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using platform::PixelPlane;
using platform::RowSpan;

TEST(PictureRowSpans, EachRowSpansFromItsFirstToItsLastPixelThatIsNotClear) {
    // Five rows of six: one pixel at the left edge; clear; a hole inside that does not split the
    // span; one pixel at the right edge; a faint pixel (only a colour byte set) counts too.
    const std::uint32_t o = 0xFF102030u;
    const std::vector<std::uint32_t> pixels = {
        o, 0, 0, 0, 0, 0,  //
        0, 0, 0, 0, 0, 0,  //
        0, o, 0, 0, o, 0,  //
        0, 0, 0, 0, 0, o,  //
        0, 0, 1, 0, 0, 0,  //
    };
    const std::vector<RowSpan> spans = platform::RowSpansOf(pixels.data(), 6, 5, 6 * 4);
    const std::vector<RowSpan> expected = {{0, 1}, {0, 0}, {1, 5}, {5, 6}, {2, 3}};
    EXPECT_EQ(spans, expected);

    struct United {
        int first;
        int last;
        RowSpan span;
    };
    const United cases[] = {
        {1, 1, {0, 0}}, // a clear row alone holds nothing
        {0, 1, {0, 1}}, // a clear row adds nothing
        {1, 3, {1, 6}},
        {3, 4, {2, 6}},
        {-3, 0, {0, 1}}, // rows past the picture's are clear
        {4, 9, {2, 3}},
        {7, 9, {0, 0}},
    };
    for (const United& c : cases) {
        EXPECT_EQ(platform::UnitedSpans(spans.data(), 5, c.first, c.last), c.span) << c.first << ".." << c.last;
    }
}

TEST(PictureRowSpans, ATurnedDrawToldItsRowSpansLeavesTheVeryPixelsOfOneThatReadsThemAll) {
    // A ring of mixed alpha with clear pixels around and inside it, one opaque pixel at the very
    // corner of the picture: rows whose ends lie in very different columns, so that any row or
    // column the narrowing wrongly leaves out shows as a changed pixel.
    constexpr int kPictureW = 23;
    constexpr int kPictureH = 17;
    std::vector<std::uint32_t> picture(kPictureW * kPictureH, 0);
    for (int y = 0; y < kPictureH; ++y) {
        for (int x = 0; x < kPictureW; ++x) {
            const double dx = (x - 11.0) / 11.0;
            const double dy = (y - 8.0) / 8.0;
            const double r = dx * dx + dy * dy;
            if (r > 1.0 || r < 0.3) continue;
            const std::uint32_t alpha = (x + y) % 3 == 0 ? 140u : 255u;
            const std::uint32_t colour = (static_cast<std::uint32_t>(x * 11) % alpha) |
                                         (static_cast<std::uint32_t>(y * 13) % alpha) << 8 | (alpha / 2) << 16;
            picture[static_cast<std::size_t>(y * kPictureW + x)] = colour | alpha << 24;
        }
    }
    picture[kPictureW * kPictureH - 1] = 0xFF0000FFu;
    const std::vector<RowSpan> spans = platform::RowSpansOf(picture.data(), kPictureW, kPictureH, kPictureW * 4);

    constexpr int kW = 90;
    constexpr int kH = 70;
    std::vector<std::uint32_t> surface(kW * kH);
    for (int i = 0; i < kW * kH; ++i) surface[static_cast<std::size_t>(i)] = 0x80000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);

    struct Case {
        const char* what;
        platform::TurnedPlacement placement;
    };
    const Case cases[] = {
        {"a hair's turn, at its own size", {30.0f, 20.0f, 23.0f, 17.0f, 0.5f, 0.5f, -0.125f}},
        {"a degree back, stretched", {12.0f, 9.0f, 61.3f, 44.6f, 0.5f, 0.5f, -1.0f}},
        {"a twelfth of a turn", {25.0f, 18.0f, 40.0f, 30.0f, 0.5f, 0.5f, 30.0f}},
        {"a quarter turn about a corner, mirrored", {30.0f, 10.0f, 33.0f, 25.0f, 0.0f, 1.0f, 90.0f, true}},
        {"steep and shrunk, both mirrors", {40.0f, 30.0f, 12.5f, 9.2f, 0.3f, 0.6f, 200.5f, true, true}},
        {"upside down and blown up past the surface's edges", {-30.0f, -20.0f, 150.0f, 110.0f, 0.5f, 0.5f, 177.0f, false, true}},
    };
    for (const Case& c : cases) {
        for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{120}}) {
            platform::ByteTint tint;
            tint.byte[3] = alpha;
            std::vector<std::uint32_t> readAll = surface;
            std::vector<std::uint32_t> toldSpans = surface;
            PixelPlane plain{picture.data(), kPictureW, kPictureH, kPictureW * 4};
            PixelPlane withSpans = plain;
            withSpans.rowSpans = spans.data();
            const platform::PixelBox all{0, 0, kW, kH};
            platform::BlitTurnedPicture(plain, {readAll.data(), kW, kH, kW * 4}, c.placement, tint, all);
            platform::BlitTurnedPicture(withSpans, {toldSpans.data(), kW, kH, kW * 4}, c.placement, tint, all);
            ASSERT_NE(readAll, surface) << c.what << ": nothing drawn";
            EXPECT_EQ(toldSpans, readAll) << c.what << ", alpha " << int{alpha};
        }
    }
}

} // namespace
