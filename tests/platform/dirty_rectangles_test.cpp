// The rectangles a frame is drawn again in must hold every pixel that two frames' draw lists can
// leave different, and nothing needs drawing when the lists are the same.
#include "platform/sdl/dirty_rectangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

using platform::ChangeWithin;
using platform::DirtyLimits;
using platform::DirtyRectangles;
using platform::DrawnEntry;
using platform::PixelBox;

constexpr PixelBox kSurface{0, 0, 96, 160};

/// A stand-in for blending: every draw mixes its fingerprint into the pixels it covers, so that
/// any change of what covers a pixel, or of the order, shows; inside its opaque box it replaces
/// them, so that nothing behind it shows there.
std::vector<std::uint64_t> Paint(const std::vector<DrawnEntry>& entries) {
    std::vector<std::uint64_t> pixels(static_cast<std::size_t>(kSurface.area()), 7);
    for (const DrawnEntry& entry : entries) {
        const PixelBox box = entry.box.Intersected(kSurface);
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                std::uint64_t& p = pixels[static_cast<std::size_t>(y * kSurface.right + x)];
                const bool covers = entry.opaque.Contains(PixelBox{x, y, x + 1, y + 1}) && !entry.opaque.empty();
                p = ((covers ? 0 : p) ^ entry.fingerprint) * 0x100000001B3ull;
            }
        }
    }
    return pixels;
}

/// How many pixels differ between the frames outside every rectangle.
int DifferingOutside(const std::vector<DrawnEntry>& last, const std::vector<DrawnEntry>& now,
                     const std::vector<PixelBox>& rects) {
    const auto before = Paint(last);
    const auto after = Paint(now);
    int differing = 0;
    for (int y = 0; y < kSurface.bottom; ++y) {
        for (int x = 0; x < kSurface.right; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * kSurface.right + x);
            bool covered = false;
            for (const PixelBox& rect : rects) covered = covered || rect.Contains(PixelBox{x, y, x + 1, y + 1});
            differing += !covered && before[i] != after[i];
        }
    }
    return differing;
}

DrawnEntry Entry(std::uint64_t fingerprint, PixelBox box, bool whole = false, PixelBox opaque = {}) {
    return {fingerprint, box, whole, opaque};
}


std::vector<DrawnEntry> Scene() {
    return {Entry(1, {0, 0, 96, 160}), Entry(2, {10, 100, 90, 130}), Entry(3, {20, 20, 36, 36}),
            Entry(4, {40, 30, 60, 50}), Entry(5, {-8, 140, 20, 170}), Entry(6, {0, 150, 96, 160})};
}

/// The scene with an opaque wall over its lower half (the world in front of the sky).
std::vector<DrawnEntry> WalledScene() {
    std::vector<DrawnEntry> entries = Scene();
    entries.insert(entries.begin() + 2, Entry(9, {0, 80, 96, 160}, false, {0, 90, 96, 160}));
    return entries;
}

TEST(DirtyRectanglesTest, TheSameListLeavesNothingToDraw) {
    EXPECT_TRUE(DirtyRectangles(Scene(), Scene(), kSurface).empty());
}

TEST(DirtyRectanglesTest, EveryChangedPixelLiesInARectangleAndFewElseDo) {
    struct Case {
        const char* change;
        std::function<void(std::vector<DrawnEntry>&)> apply;
        long long mostArea; ///< what drawing the change again may cost at most
    };
    const Case cases[] = {
        {"a piece moves", [](auto& e) { e[2] = Entry(30, {24, 20, 40, 36}); }, 20 * 16},
        {"a piece comes in", [](auto& e) { e.insert(e.begin() + 3, Entry(31, {70, 60, 80, 70})); }, 100},
        {"a piece goes", [](auto& e) { e.erase(e.begin() + 3); }, 400},
        {"two overlapping pieces swap", [](auto& e) { std::swap(e[2], e[3]); }, 40 * 30},
        {"the back changes", [](auto& e) { e[0] = Entry(32, {0, 0, 96, 160}); }, kSurface.area()},
        {"a piece reaches off the surface", [](auto& e) { e[4] = Entry(33, {-9, 141, 20, 171}); }, 20 * 20},
        {"all of it goes", [](auto& e) { e.clear(); }, kSurface.area()},
    };
    for (const Case& c : cases) {
        std::vector<DrawnEntry> now = Scene();
        c.apply(now);
        const auto rects = DirtyRectangles(Scene(), now, kSurface);
        EXPECT_EQ(DifferingOutside(Scene(), now, rects), 0) << c.change;
        long long area = 0;
        for (const PixelBox& rect : rects) {
            EXPECT_TRUE(kSurface.Contains(rect)) << c.change;
            area += rect.area();
        }
        EXPECT_LE(area, c.mostArea) << c.change;
    }
}

TEST(DirtyRectanglesTest, WhatChangesBehindAnOpaqueEntryIsDrawnOnlyWhereItShows) {
    struct Case {
        const char* change;
        std::function<void(std::vector<DrawnEntry>&)> apply;
        long long mostArea;
    };
    const Case cases[] = {
        // Above the wall only: 96 x 90 of the 96 x 160 back.
        {"the back behind the wall changes", [](auto& e) { e[0] = Entry(32, {0, 0, 96, 160}); }, 96 * 90},
        {"the wall itself changes", [](auto& e) { e[2] = Entry(34, {0, 80, 96, 160}, false, {0, 90, 96, 160}); },
         kSurface.area()},
        // In front of the wall: all of its box.
        {"a piece in front of the wall moves", [](auto& e) { e[3] = Entry(35, {12, 102, 90, 130}); }, 16 * 16 + 78 * 28},
        // The wall stays in front of the old and the new place: nothing shows.
        {"a piece behind the wall moves", [](auto& e) { e[1] = Entry(36, {10, 110, 90, 140}); }, 0},
        {"a piece half behind the wall moves", [](auto& e) { e[1] = Entry(37, {10, 70, 90, 120}); }, 80 * 30},
    };
    for (const Case& c : cases) {
        std::vector<DrawnEntry> last = WalledScene();
        last[1] = Entry(8, {10, 100, 90, 130});
        std::vector<DrawnEntry> now = last;
        c.apply(now);
        const auto rects = DirtyRectangles(last, now, kSurface);
        EXPECT_EQ(DifferingOutside(last, now, rects), 0) << c.change;
        long long area = 0;
        for (const PixelBox& rect : rects) {
            EXPECT_TRUE(kSurface.Contains(rect)) << c.change;
            area += rect.area();
        }
        EXPECT_LE(area, c.mostArea) << c.change;
    }
}

TEST(DirtyRectanglesTest, RandomChangesToManyPiecesStayInsideTheRectangles) {
    std::mt19937 random(12345);
    const auto box = [&] {
        const int x = static_cast<int>(random() % 110) - 10;
        const int y = static_cast<int>(random() % 180) - 10;
        return PixelBox{x, y, x + 2 + static_cast<int>(random() % 30), y + 2 + static_cast<int>(random() % 30)};
    };
    std::uint64_t next = 100;
    const auto entry = [&] {
        // Some cover all of a part of their box, as a picture opaque in its middle does.
        const PixelBox drawn = box();
        const PixelBox opaque =
            random() % 3 == 0 ? PixelBox{drawn.left + 1, drawn.top + 1, drawn.right - 1, drawn.bottom - 1} : PixelBox{};
        return Entry(next++, drawn, false, opaque);
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<DrawnEntry> last;
        for (int i = 0; i < 40; ++i) last.push_back(entry());
        std::vector<DrawnEntry> now = last;
        for (int change = static_cast<int>(random() % 12); change > 0 && !now.empty(); --change) {
            const std::size_t at = random() % now.size();
            switch (random() % 4) {
            case 0: now[at] = entry(); break;
            case 1: now.erase(now.begin() + static_cast<std::ptrdiff_t>(at)); break;
            case 2: now.insert(now.begin() + static_cast<std::ptrdiff_t>(at), entry()); break;
            default: std::swap(now[at], now[random() % now.size()]); break;
            }
        }
        EXPECT_EQ(DifferingOutside(last, now, DirtyRectangles(last, now, kSurface)), 0) << "round " << round;
    }
}

TEST(DirtyRectanglesTest, ARectangleThatCutsAnEntryDrawnWholeTakesAllOfIt) {
    std::vector<DrawnEntry> last = Scene();
    last.push_back(Entry(40, {50, 60, 80, 90}, true));
    last.push_back(Entry(41, {70, 80, 74, 84}));
    std::vector<DrawnEntry> now = last;
    now.back() = Entry(42, {75, 85, 79, 89}); // moves over the corner of the whole one
    const auto rects = DirtyRectangles(last, now, kSurface);
    ASSERT_FALSE(rects.empty());
    for (const PixelBox& rect : rects) {
        EXPECT_TRUE(!rect.Intersects(now[6].box) || rect.Contains(now[6].box));
    }
}

TEST(DirtyRectanglesTest, PartsOfAMatchedEntryThatChangedAreDrawnWhereTheyShow) {
    // The back, matched with its last draw, still changed in bands above and below the wall's top
    // (a sky moved by a pixel whose gradient steps there).
    const std::vector<DrawnEntry> scene = WalledScene();
    struct Case {
        const char* name;
        std::vector<ChangeWithin> within;
        std::vector<PixelBox> mustHold;
        long long mostArea;
    };
    const Case cases[] = {
        {"a band above the wall", {{0, {0, 70, 96, 73}}}, {{0, 70, 96, 73}}, 96 * 3},
        {"a band behind the wall is hidden", {{0, {0, 120, 96, 123}}}, {}, 0},
        {"a band half behind the wall", {{0, {0, 86, 96, 95}}}, {{0, 86, 96, 90}}, 96 * 4},
        // Entry 3 is unmatched anyway: all its box is drawn, and nothing more for its parts.
        {"a part of an entry drawn again whole", {{3, {20, 20, 36, 36}}}, {{20, 20, 36, 36}}, 16 * 16 + 20 * 20},
        {"a part of an entry past the list", {{40, {0, 0, 96, 160}}}, {}, 20 * 20},
    };
    for (const Case& c : cases) {
        std::vector<DrawnEntry> now = scene;
        now[3] = Entry(50, {20, 20, 36, 36}); // one piece moves in every case
        const auto rects = DirtyRectangles(scene, now, kSurface, {}, c.within);
        long long area = 0;
        for (const PixelBox& rect : rects) area += rect.area();
        for (const PixelBox& held : c.mustHold) {
            for (int y = held.top; y < held.bottom; ++y) {
                for (int x = held.left; x < held.right; ++x) {
                    const PixelBox pixel{x, y, x + 1, y + 1};
                    EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const PixelBox& r) { return r.Contains(pixel); }))
                        << c.name << " at " << x << "," << y;
                }
            }
        }
        EXPECT_LE(area, c.mostArea + 16 * 16 + 20 * 20) << c.name; // the piece's old and new place
    }
}

TEST(DirtyRectanglesTest, ManyThinChangedBandsCutByAWallStayThin) {
    // Eighty one-row bands down the back; the wall leaves a column of a pixel on each side of it
    // uncovered, so below its top each band is cut into two slivers.
    std::vector<DrawnEntry> scene = Scene();
    scene.insert(scene.begin() + 1, Entry(9, {0, 40, 96, 160}, false, {1, 40, 95, 160}));
    std::vector<ChangeWithin> within;
    for (int y = 0; y < 160; y += 2) within.push_back({0, {0, y, 96, y + 1}});
    const DirtyLimits limits{48, 128, 48 * 48};
    const auto rects = DirtyRectangles(scene, scene, kSurface, limits, within);
    long long area = 0;
    for (const PixelBox& rect : rects) area += rect.area();
    // The rows above the wall (where the bands a row apart join) and two columns beside it, not
    // the whole surface.
    EXPECT_LE(area, 40 * 96 + 2 * 120);
    for (const ChangeWithin& change : within) {
        const PixelBox left{0, change.box.top, 1, change.box.bottom};
        EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const PixelBox& r) { return r.Contains(left); }))
            << "row " << change.box.top;
    }
}

} // namespace

TEST(DirtyRectanglesTest, MoreChangedBoxesThanAreJoinedPairByPairStayApartWhereTheyAreFarApart) {
    // Two piles of pieces that each creep by a pixel, at the surface's top and bottom: each piece
    // is a box of its own, more of them than the pair by pair joining takes, yet the rows between
    // the piles changed nowhere.
    std::vector<DrawnEntry> last;
    std::vector<DrawnEntry> now;
    std::uint64_t next = 1;
    for (const int top : {0, 140}) {
        for (int i = 0; i < 40; ++i) {
            const int x = (i % 20) * 4;
            const int y = top + (i / 20) * 8;
            last.push_back(Entry(next++, {x, y, x + 6, y + 10}));
            now.push_back(Entry(next++, {x + 1, y, x + 7, y + 10}));
        }
    }
    const DirtyLimits limits{12, 64, 48 * 48};
    const std::vector<PixelBox> rects = DirtyRectangles(last, now, kSurface, limits);
    EXPECT_EQ(DifferingOutside(last, now, rects), 0);
    for (const PixelBox& rect : rects) {
        EXPECT_FALSE(rect.Intersects(PixelBox{0, 40, kSurface.right, 130}))
            << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
    }
}
