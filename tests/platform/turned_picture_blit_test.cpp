// The software renderer's turned draws map every surface pixel back into the picture and blend
// it over what is there: checked against a slow, plain reference, for placement, the sense of the
// turn, mirroring, tint, clips and the surface's edges.
#include "platform/sdl/turned_picture_blit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using platform::BlitTurnedPicture;
using platform::ByteTint;
using platform::PixelBox;
using platform::PixelPlane;
using platform::TurnedPlacement;
using platform::TurnedReach;

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;

    PixelPlane plane() { return {data.data(), width, height, width * 4}; }
    std::uint32_t at(int x, int y) const { return data[static_cast<std::size_t>(y * width + x)]; }
};

int Byte(std::uint32_t pixel, int k) { return static_cast<int>((pixel >> (8 * k)) & 0xFFu); }

/// A picture of mixed colours, opaque, half and wholly transparent pixels, premultiplied, its
/// alpha in `alphaByte`; no two neighbours alike, so that any misplacement shows.
Pixels Picture(int width, int height, int alphaByte) {
    Pixels p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = (x + 2 * y) % 5 == 4 ? 0 : (x * 7 + y * 3) % 4 == 0 ? 120 : 255;
            std::uint32_t pixel = static_cast<std::uint32_t>(alpha) << (8 * alphaByte);
            for (int k = 0, c = 0; k < 4; ++k) {
                if (k == alphaByte) continue;
                const int straight = (37 * x + 71 * y + 97 * c++) % 256;
                pixel |= static_cast<std::uint32_t>((straight * alpha + 127) / 255) << (8 * k);
            }
            p.data.push_back(pixel);
        }
    }
    return p;
}

Pixels Surface(int width, int height) {
    Pixels s{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            s.data.push_back(static_cast<std::uint32_t>((x * 5) % 256 | ((y * 9) % 256) << 8 | ((x * y) % 256) << 16 |
                                                        ((60 + x + y) % 256) << 24));
        }
    }
    return s;
}

/// The draw as the geometry says it, in floating point: the picture's pixel (u, v) lands on the
/// surface where its placement puts it, turned counter-clockwise as seen on screen; each surface
/// pixel centre is taken back through the inverse of that map.
Pixels Reference(const Pixels& picture, const Pixels& surface, const TurnedPlacement& p, const ByteTint& tint,
                 const PixelBox& clip) {
    const double t = p.degrees * 3.14159265358979323846 / 180.0;
    const double px = p.x + p.width * p.pivotX;
    const double py = p.y + p.height * p.pivotY;
    const auto forward = [&](double u, double v, double& sx, double& sy) {
        double a = u * p.width / picture.width;
        double b = v * p.height / picture.height;
        if (p.flipX) a = p.width - a;
        if (p.flipY) b = p.height - b;
        const double dx = p.x + a - px;
        const double dy = p.y + b - py;
        // Counter-clockwise on a surface whose y runs down: right turns into up.
        sx = px + dx * std::cos(t) + dy * std::sin(t);
        sy = py - dx * std::sin(t) + dy * std::cos(t);
    };
    double ox;
    double oy;
    double ux;
    double uy;
    double vx;
    double vy;
    forward(0, 0, ox, oy);
    forward(1, 0, ux, uy);
    forward(0, 1, vx, vy);
    const double a = ux - ox;
    const double b = vx - ox;
    const double c = uy - oy;
    const double d = vy - oy;
    const double det = a * d - b * c;
    const auto tap = [&](int x, int y, int k) {
        return x < 0 || y < 0 || x >= picture.width || y >= picture.height ? 0.0 : Byte(picture.at(x, y), k);
    };
    Pixels out = surface;
    for (int y = std::max(clip.top, 0); y < std::min(clip.bottom, surface.height); ++y) {
        for (int x = std::max(clip.left, 0); x < std::min(clip.right, surface.width); ++x) {
            const double sx = x + 0.5 - ox;
            const double sy = y + 0.5 - oy;
            const double u = (d * sx - b * sy) / det - 0.5;
            const double v = (-c * sx + a * sy) / det - 0.5;
            const int iu = static_cast<int>(std::floor(u));
            const int iv = static_cast<int>(std::floor(v));
            const double fu = u - iu;
            const double fv = v - iv;
            double sample[4];
            for (int k = 0; k < 4; ++k) {
                const double top = tap(iu, iv, k) * (1 - fu) + tap(iu + 1, iv, k) * fu;
                const double bottom = tap(iu, iv + 1, k) * (1 - fu) + tap(iu + 1, iv + 1, k) * fu;
                sample[k] = top * (1 - fv) + bottom * fv;
            }
            const double alphaTint = tint.byte[tint.alphaByte] / 255.0;
            for (int k = 0; k < 4; ++k) {
                sample[k] *= alphaTint * (k == tint.alphaByte ? 1.0 : tint.byte[k] / 255.0);
            }
            const double cover = sample[tint.alphaByte] / 255.0;
            std::uint32_t pixel = 0;
            for (int k = 0; k < 4; ++k) {
                const double blended = sample[k] + Byte(surface.at(x, y), k) * (1 - cover);
                pixel |= static_cast<std::uint32_t>(std::clamp(std::lround(blended), 0L, 255L)) << (8 * k);
            }
            out.data[static_cast<std::size_t>(y * surface.width + x)] = pixel;
        }
    }
    return out;
}

ByteTint Tint(int r, int g, int b, int a, int alphaByte = 3) {
    ByteTint tint;
    tint.alphaByte = alphaByte;
    const int colours[3] = {r, g, b};
    for (int k = 0, c = 0; k < 4; ++k) {
        tint.byte[k] = static_cast<std::uint8_t>(k == alphaByte ? a : colours[c++]);
    }
    return tint;
}

constexpr int kW = 64;
constexpr int kH = 48;
const PixelBox kAll{0, 0, kW, kH};

struct BlitCase {
    const char* what;
    TurnedPlacement placement;
    ByteTint tint = Tint(255, 255, 255, 255);
    PixelBox clip = kAll;
    int pictureW = 13;
    int pictureH = 9;
};

TEST(TurnedPictureBlit, MatchesThePlainReferenceAndLeavesEverythingOutsideItsReachAndClip) {
    const BlitCase cases[] = {
        {"upright and stretched", {10.3f, 5.6f, 20.5f, 14.2f, 0.5f, 0.5f, 0.0f}},
        {"a twelfth of a turn about its middle", {20.0f, 12.0f, 26.0f, 18.0f, 0.5f, 0.5f, 30.0f}},
        {"a quarter turn about its bottom left corner", {20.0f, 5.0f, 26.0f, 18.0f, 0.0f, 1.0f, 90.0f}},
        {"half a turn about a point off its middle, mirrored left to right", {18.2f, 14.7f, 24.0f, 16.0f, 0.25f, 0.5f, 180.0f, true}},
        {"mirrored upside down, turned back a little", {18.0f, 14.0f, 26.0f, 18.0f, 0.3f, 0.6f, -15.0f, false, true}},
        {"both mirrors, shrunk, an odd angle", {30.1f, 20.4f, 7.3f, 5.1f, 0.5f, 0.5f, 200.5f, true, true}},
        {"half transparent", {15.0f, 10.0f, 26.0f, 18.0f, 0.5f, 0.5f, 47.0f}, Tint(255, 255, 255, 128)},
        {"tinted and faded", {15.0f, 10.0f, 26.0f, 18.0f, 0.5f, 0.5f, -63.0f}, Tint(200, 90, 255, 230)},
        {"cut by a clip", {12.0f, 8.0f, 40.0f, 30.0f, 0.5f, 0.5f, 21.0f}, Tint(255, 255, 255, 255), {20, 10, 41, 29}},
        {"over the surface's top left corner", {-9.5f, -6.2f, 26.0f, 18.0f, 0.5f, 0.5f, 35.0f}},
        {"over the surface's bottom right corner", {50.0f, 38.0f, 26.0f, 18.0f, 0.2f, 0.8f, 120.0f}},
        {"alpha in the lowest byte", {15.0f, 10.0f, 26.0f, 18.0f, 0.5f, 0.5f, 75.0f}, Tint(255, 160, 255, 200, 0)},
        {"blown up eight times, turned a little", {-20.0f, -14.0f, 104.0f, 72.0f, 0.5f, 0.5f, 8.0f}},
        {"a single pixel", {30.0f, 20.0f, 6.0f, 6.0f, 0.5f, 0.5f, 45.0f}, Tint(255, 255, 255, 255), kAll, 1, 1},
    };
    for (const BlitCase& c : cases) {
        const Pixels picture = Picture(c.pictureW, c.pictureH, c.tint.alphaByte);
        Pixels drawn = Surface(kW, kH);
        const Pixels before = drawn;
        Pixels source = picture;
        BlitTurnedPicture(source.plane(), drawn.plane(), c.placement, c.tint, c.clip);
        const Pixels expected = Reference(picture, before, c.placement, c.tint, c.clip);
        const PixelBox reach = TurnedReach(c.placement, c.pictureW, c.pictureH);
        int worst = 0;
        long long total = 0;
        int changed = 0;
        int strayed = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const bool inside = x >= reach.left && x < reach.right && y >= reach.top && y < reach.bottom &&
                                    x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom;
                changed += drawn.at(x, y) != before.at(x, y);
                strayed += !inside && drawn.at(x, y) != before.at(x, y);
                for (int k = 0; k < 4; ++k) {
                    const int difference = std::abs(Byte(drawn.at(x, y), k) - Byte(expected.at(x, y), k));
                    worst = std::max(worst, difference);
                    total += difference;
                }
            }
        }
        // Eight-bit weights and integer steps round a little differently from the reference, never
        // by more than a few levels, and on average by less than one over the pixels drawn.
        ASSERT_GT(changed, 0) << c.what << ": nothing drawn";
        EXPECT_LE(worst, 4) << c.what;
        EXPECT_LT(static_cast<double>(total) / (changed * 4), 0.8) << c.what;
        EXPECT_EQ(strayed, 0) << c.what << ": pixels changed outside the reach or the clip";
    }
}

TEST(TurnedPictureBlit, APictureTurnedAQuarterCounterClockwiseHasItsTopLeftAtTheBottomLeft) {
    // An opaque picture, one colour in its top left quarter and another elsewhere, drawn at its own
    // size and turned about its middle: counter-clockwise, the top left comes down to the bottom
    // left; mirrored left to right first, the top right comes there and the top left stays.
    constexpr std::uint32_t kCorner = 0xFF0000FFu;
    constexpr std::uint32_t kRest = 0xFFFF0000u;
    constexpr std::uint32_t kBack = 0xFF000000u;
    Pixels picture{20, 20, std::vector<std::uint32_t>(400, kRest)};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) picture.data[static_cast<std::size_t>(y * 20 + x)] = kCorner;
    }
    const auto drawnAt = [&](bool flipX, int x, int y) {
        Pixels surface{40, 40, std::vector<std::uint32_t>(1600, kBack)};
        Pixels source = picture;
        BlitTurnedPicture(source.plane(), surface.plane(), {10.0f, 10.0f, 20.0f, 20.0f, 0.5f, 0.5f, 90.0f, flipX},
                          Tint(255, 255, 255, 255), {0, 0, 40, 40});
        return surface.at(x, y);
    };
    EXPECT_EQ(drawnAt(false, 14, 25), kCorner) << "the top left is not at the bottom left";
    EXPECT_EQ(drawnAt(false, 14, 14), kRest);
    EXPECT_EQ(drawnAt(false, 25, 25), kRest);
    EXPECT_EQ(drawnAt(true, 14, 14), kCorner) << "mirrored, the top left is not at the top left";
    EXPECT_EQ(drawnAt(true, 14, 25), kRest);
    // Its edges are where the rectangle's are, not a pixel off either way, and as sharp as its
    // own pixels: whole at 10 and 29, untouched at 9 and 30.
    for (const bool flipX : {false, true}) {
        for (const int edge : {10, 29}) {
            EXPECT_EQ(drawnAt(flipX, edge, 20) >> 24, 0xFFu) << edge;
            EXPECT_EQ(drawnAt(flipX, 20, edge) >> 24, 0xFFu) << edge;
        }
        for (const int beyond : {9, 30}) {
            EXPECT_EQ(drawnAt(flipX, beyond, 20), kBack) << beyond;
            EXPECT_EQ(drawnAt(flipX, 20, beyond), kBack) << beyond;
        }
    }
}

TEST(TurnedPictureBlit, ADrawCutIntoPiecesLeavesTheSamePixelsAsTheDrawWhole) {
    // The software renderer draws again only the parts of a frame that changed: each part must
    // give what drawing the whole gives, to the last bit.
    const Pixels picture = Picture(17, 11, 3);
    for (const float degrees : {0.0f, 13.7f, 90.0f, -101.3f, 233.0f}) {
        const TurnedPlacement placement{4.4f, 3.3f, 49.7f, 33.1f, 0.4f, 0.55f, degrees, degrees < 0.0f, degrees > 200.0f};
        const ByteTint tint = Tint(220, 255, 180, 210);
        Pixels whole = Surface(kW, kH);
        Pixels pieces = whole;
        Pixels source = picture;
        BlitTurnedPicture(source.plane(), whole.plane(), placement, tint, kAll);
        // Pieces of odd sizes, one column or row wide too, that tile the surface.
        const std::array<int, 5> xs = {0, 7, 8, 31, kW};
        const std::array<int, 5> ys = {0, 1, 20, 33, kH};
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
                BlitTurnedPicture(source.plane(), pieces.plane(), placement, tint, {xs[i], ys[j], xs[i + 1], ys[j + 1]});
            }
        }
        EXPECT_EQ(whole.data, pieces.data) << degrees << " degrees";
    }
}

TEST(TurnedPictureBlit, AKeptCopyOfATurnedDrawLeavesTheVeryPixelsOfTheDraw) {
    // A pile at rest is drawn from its turned copies, what moves straight from the picture: the
    // two must not tell apart, to the last bit, whatever the tint, the alpha's byte or the stretch.
    const BlitCase cases[] = {
        {"a little turn, blown up", {-6.3f, 2.2f, 71.5f, 40.9f, 0.5f, 0.5f, -0.375f}},
        {"a twelfth of a turn, shrunk", {20.0f, 12.0f, 9.0f, 7.0f, 0.5f, 0.5f, 30.0f}, Tint(255, 255, 255, 255), kAll, 17, 11},
        {"half transparent, mirrored", {15.0f, 10.0f, 26.0f, 18.0f, 0.3f, 0.7f, 147.0f, true}, Tint(255, 255, 255, 77)},
        {"tinted and faded", {15.0f, 10.0f, 26.0f, 18.0f, 0.5f, 0.5f, -63.0f}, Tint(200, 90, 255, 230)},
        {"alpha in the lowest byte, past the surface's corner", {45.0f, 30.0f, 30.0f, 22.0f, 0.5f, 0.5f, 75.0f},
         Tint(255, 255, 255, 200, 0)},
    };
    for (const BlitCase& c : cases) {
        const Pixels picture = Picture(c.pictureW, c.pictureH, c.tint.alphaByte);
        Pixels source = picture;
        Pixels drawn = Surface(kW, kH);
        Pixels fromCopy = drawn;
        BlitTurnedPicture(source.plane(), drawn.plane(), c.placement, c.tint, c.clip);
        BlitTurnedCopy(MakeTurnedCopy(source.plane(), c.placement, c.tint), fromCopy.plane(), c.clip);
        ASSERT_NE(drawn.data, Surface(kW, kH).data) << c.what << ": nothing drawn";
        EXPECT_EQ(drawn.data, fromCopy.data) << c.what;
    }
}

TEST(TurnedPictureBlit, AFlatColourIsTintedAndBlendedInsideAsAtItsEdges) {
    // Cartoon pictures are mostly flat colours, where all four taps of a sample are alike.
    Pixels flat{12, 10, std::vector<std::uint32_t>(12 * 10, 0xC8305A8Cu)}; // alpha 200, premultiplied
    const BlitCase cases[] = {
        {"as it is", {14.0f, 9.0f, 30.0f, 25.0f, 0.5f, 0.5f, 23.0f}},
        {"half transparent", {14.0f, 9.0f, 30.0f, 25.0f, 0.5f, 0.5f, -0.375f}, Tint(255, 255, 255, 128)},
        {"tinted", {14.0f, 9.0f, 30.0f, 25.0f, 0.5f, 0.5f, 140.0f}, Tint(90, 255, 160, 255)},
    };
    for (const BlitCase& c : cases) {
        Pixels drawn = Surface(kW, kH);
        const Pixels before = drawn;
        BlitTurnedPicture(flat.plane(), drawn.plane(), c.placement, c.tint, c.clip);
        const Pixels expected = Reference(flat, before, c.placement, c.tint, c.clip);
        int worst = 0;
        for (std::size_t i = 0; i < drawn.data.size(); ++i) {
            for (int k = 0; k < 4; ++k) worst = std::max(worst, std::abs(Byte(drawn.data[i], k) - Byte(expected.data[i], k)));
        }
        ASSERT_NE(drawn.data, before.data) << c.what << ": nothing drawn";
        EXPECT_LE(worst, 4) << c.what;
    }
}

/// Blocks of flat colour three pixels wide and two high, some clear, some half covered, some
/// sharing a colour with the block beside but not the one below: a sample's four taps are then
/// all alike, all clear, clear but for the last one, alike in pairs across or down, each somewhere.
Pixels FlatBlocksPicture(int width, int height) {
    const std::uint32_t colours[] = {0, 0, 0, 0xFF2080C0u, 0xFF2080C0u, 0x80402010u, 0xFF2080C0u, 0xC8305A8Cu};
    Pixels p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) p.data.push_back(colours[(x / 3 + 2 * (y / 2)) % 8]);
    }
    return p;
}

TEST(TurnedPictureBlit, ClearAndFlatTapsTestedAtOnceLeaveThePixelsOfThePlainArithmetic) {
    // The draw every frame reads neighbours in pairs and tests four taps at once; the kept copy
    // takes each tap on its own, and the two must agree to the last bit on clear, flat and mixed taps.
    const TurnedPlacement placements[] = {
        {10.0f, 6.0f, 30.0f, 25.0f, 0.5f, 1.0f, 0.25f},       // a breath's tilt, near the picture's own size
        {8.3f, 4.6f, 45.5f, 37.2f, 0.4f, 0.6f, -11.0f},       // stretched, mirrored below
        {20.0f, 12.0f, 14.0f, 11.0f, 0.5f, 0.5f, 122.0f},     // shrunk, turned steeply
        {-7.0f, 26.0f, 30.0f, 25.0f, 0.5f, 0.5f, 37.5f},      // past the surface's left and bottom edges
    };
    const ByteTint tints[] = {Tint(255, 255, 255, 255), Tint(255, 255, 255, 200), Tint(255, 255, 255, 1),
                              Tint(180, 255, 90, 230)};
    const PixelBox clips[] = {kAll, {17, 9, 33, 30}};
    Pixels picture = FlatBlocksPicture(30, 25);
    for (std::size_t i = 0; i < std::size(placements); ++i) {
        for (const ByteTint& tint : tints) {
            for (const PixelBox& clip : clips) {
                TurnedPlacement placement = placements[i];
                placement.flipY = i == 1;
                Pixels drawn = Surface(kW, kH);
                Pixels fromCopy = drawn;
                BlitTurnedPicture(picture.plane(), drawn.plane(), placement, tint, clip);
                BlitTurnedCopy(MakeTurnedCopy(picture.plane(), placement, tint), fromCopy.plane(), clip);
                ASSERT_NE(drawn.data, Surface(kW, kH).data) << "placement " << i << ": nothing drawn";
                EXPECT_EQ(drawn.data, fromCopy.data) << "placement " << i << ", alpha " << int{tint.byte[3]}
                                                     << ", clip left " << clip.left;
            }
        }
    }
}

} // namespace
