// A surface that keeps its pixels is drawn again only where a frame differs from the last: after
// any run of frames it must show what drawing each frame afresh shows.
#include "platform/sdl/sdl_changed_areas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::BoxAround;
using platform::BoxOfEntry;
using platform::ChangedAreas;
using platform::PixelBox;

constexpr int kWidth = 48;
constexpr int kHeight = 36;
// Not zero, so that a cleared pixel differs from one never drawn on: new pixels start at 0, and
// fingerprint 2 painted over the clear gives 7 * 1000003 + 2 = 7000023.
constexpr std::uint64_t kClear = 7;

/// Pixels that remember everything drawn on them, in order: two drawings in another order, or
/// one drawing more or less, leave another value.
struct Surface {
    std::vector<std::uint64_t> pixels = std::vector<std::uint64_t>(kWidth * kHeight, 0);

    void Paint(const PixelBox& box, std::uint64_t fingerprint) {
        // Boxes may hang over an edge, so they are cut to the surface first; otherwise the index
        // below would land in a neighbouring row or outside the vector.
        const PixelBox inside = box.Intersection({0, 0, kWidth, kHeight});
        for (int y = inside.top; y < inside.bottom; ++y) {
            for (int x = inside.left; x < inside.right; ++x) {
                std::uint64_t& p = pixels[static_cast<std::size_t>(y * kWidth + x)];
                // Multiplying before adding makes the order count: from 0, fingerprints 1 then 2
                // give 1000005, while 2 then 1 give 2000007. The arithmetic is unsigned, so
                // wrapping round after many drawings is well defined.
                p = p * 1000003u + fingerprint;
            }
        }
    }
    // Clears the area, then paints each entry in list order, cut to that area. The clear drops
    // what a pixel held before, so a redrawn pixel ends up as in a fresh drawing, while pixels
    // outside the area keep their old value and betray an area that was left out.
    void Draw(const std::vector<ChangedAreas::Drawn>& frame, const PixelBox& area) {
        Paint(area, 0);
        const PixelBox inside = area.Intersection({0, 0, kWidth, kHeight});
        for (int y = inside.top; y < inside.bottom; ++y) {
            for (int x = inside.left; x < inside.right; ++x) pixels[static_cast<std::size_t>(y * kWidth + x)] = kClear;
        }
        for (const auto& drawn : frame) Paint(drawn.box.Intersection(area), drawn.fingerprint);
    }
};

Surface Afresh(const std::vector<ChangedAreas::Drawn>& frame) {
    Surface surface;
    surface.Draw(frame, {0, 0, kWidth, kHeight});
    return surface;
}

/// What a game's frames do to their entries: most stay, some move, change, swap places, come and go.
std::vector<ChangedAreas::Drawn> NextFrame(std::vector<ChangedAreas::Drawn> frame, std::mt19937& random) {
    // Gives 0 to below - 1, so below has to be at least 1.
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    const auto someBox = [&] {
        // Left runs from -6 to 49 and top from -6 to 37, so boxes also cross the edges or lie
        // wholly outside. Width is 1 to 14 and height 1 to 12, so no box is empty.
        const int left = pick(kWidth + 8) - 6;
        const int top = pick(kHeight + 8) - 6;
        return PixelBox{left, top, left + 1 + pick(14), top + 1 + pick(12)};
    };
    // Zero to three changes, so some frames repeat the last one exactly.
    const int changes = pick(4);
    for (int change = 0; change < changes; ++change) {
        const int what = pick(6);
        // An empty frame can only gain an entry, which also keeps the picks of i and j below from
        // being asked for a number out of none.
        if (frame.empty() || what == 0) {
            // A new entry, sometimes the same as one already there.
            const auto made = frame.empty() || pick(2) ? ChangedAreas::Drawn{static_cast<std::uint64_t>(pick(5) + 1), someBox()}
                                                       : frame[static_cast<std::size_t>(pick(static_cast<int>(frame.size())))];
            // The position may equal the size, which appends. The entry was copied beforehand, so
            // growing the vector cannot pull it away.
            frame.insert(frame.begin() + pick(static_cast<int>(frame.size()) + 1), made);
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(pick(static_cast<int>(frame.size())));
        const std::size_t j = static_cast<std::size_t>(pick(static_cast<int>(frame.size())));
        switch (what) {
        case 1: frame.erase(frame.begin() + static_cast<std::ptrdiff_t>(i)); break;
        case 2: frame[i].box = someBox(); break;
        case 3: frame[i].fingerprint = static_cast<std::uint64_t>(pick(5) + 1); break;
        case 4: std::swap(frame[i], frame[j]); break;
        default: { // moved to the front or to the back of the others
            // Copied before the erase, which shifts the later entries into its place.
            const auto moved = frame[i];
            frame.erase(frame.begin() + static_cast<std::ptrdiff_t>(i));
            frame.insert(pick(2) ? frame.end() : frame.begin(), moved);
        }
        }
    }
    return frame;
}

TEST(ChangedAreas, FramesDrawnOnlyWhereTheyChangedShowWhatDrawingThemAfreshShows) {
    // The seed fixes the whole run of 60 frames, so the seed and frame number in a failure message
    // are enough to find it again.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        ChangedAreas changed;
        Surface kept;
        std::vector<ChangedAreas::Drawn> frame;
        for (int n = 0; n < 60; ++n) {
            frame = NextFrame(frame, random);
            // Each frame has to pass through the same object, since the areas tell only the
            // difference from the frame compared before.
            const auto& areas = changed.Compare(frame, true, kWidth, kHeight);
            ASSERT_LE(areas.size(), ChangedAreas::kMostAreas);
            for (std::size_t a = 0; a < areas.size(); ++a) {
                // The pixels would not show an overlap, because drawing an area a second time
                // clears it first and ends with the same values. It is therefore checked by
                // itself.
                for (std::size_t b = a + 1; b < areas.size(); ++b) EXPECT_FALSE(areas[a].Overlaps(areas[b]));
            }
            for (const PixelBox& area : areas) kept.Draw(frame, area);
            ASSERT_EQ(kept.pixels, Afresh(frame).pixels) << "seed " << seed << ", frame " << n;
        }
    }
}

TEST(ChangedAreas, OnlyTheOldAndNewPlaceOfWhatMovedIsDrawnAgain) {
    ChangedAreas changed;
    std::vector<ChangedAreas::Drawn> frame = {{1, {0, 0, kWidth, kHeight}}, {2, {2, 2, 6, 6}}, {3, {30, 20, 40, 30}}};
    ASSERT_EQ(changed.Compare(frame, true, kWidth, kHeight), std::vector<PixelBox>({{0, 0, kWidth, kHeight}}))
        << "the first frame is drawn whole";
    EXPECT_TRUE(changed.Compare(frame, true, kWidth, kHeight).empty()) << "an unchanged frame draws nothing";

    // Moved right by 2: the old box spans x 2 to 6 and the new one 4 to 8, so a single area from 2
    // to 8 covers both.
    frame[1].box = {4, 2, 8, 6};
    EXPECT_EQ(changed.Compare(frame, true, kWidth, kHeight), std::vector<PixelBox>({{2, 2, 8, 6}}));
    EXPECT_EQ(changed.Compare(frame, false, kWidth, kHeight), std::vector<PixelBox>({{0, 0, kWidth, kHeight}}))
        << "a new clear colour or viewport";
    EXPECT_EQ(changed.Compare(frame, true, kWidth + 2, kHeight), std::vector<PixelBox>({{0, 0, kWidth + 2, kHeight}}))
        << "a new size";
    changed.Forget();
    // The same frame at the same size would give no areas, as above; one whole area shows that the
    // earlier frame no longer counts.
    EXPECT_EQ(changed.Compare(frame, true, kWidth + 2, kHeight).size(), 1u) << "forgotten pixels";
}

TEST(ChangedAreas, BoxesHoldTurnedRectanglesAndTextPastItsRectangle) {
    struct Case {
        const char* what;
        engine::Rect rect;
        engine::Vector2 pivot;
        float degrees;
        PixelBox expected;
    };
    // Each expected box has one pixel to spare on every side. Unturned, x runs from 1.5 to 11.5,
    // which rounds out to 1 and 12 and widens to 0 and 13. Turned about its middle (5, 1), the 10
    // x 2 rectangle covers x 4 to 6 and y -4 to 6, giving {3, -5, 7, 7}.
    const Case cases[] = {
        {"unturned, fractional edges rounded outwards", {1.5f, 2.25f, 10.0f, 4.0f}, {0.5f, 0.5f}, 0.0f, {0, 1, 13, 8}},
        {"a quarter turn about its middle", {0.0f, 0.0f, 10.0f, 2.0f}, {0.5f, 0.5f}, 90.0f, {3, -5, 7, 7}},
        // Both senses of turning: the box holds either.
        {"a quarter turn about its corner", {0.0f, 0.0f, 10.0f, 2.0f}, {0.0f, 0.0f}, -90.0f, {-3, -11, 3, 11}},
        {"a half turn about its corner", {0.0f, 0.0f, 4.0f, 4.0f}, {0.0f, 0.0f}, 180.0f, {-5, -5, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(BoxAround(c.rect, c.pivot, c.degrees), c.expected) << c.what;

    engine::TextDraw text;
    text.rect = {100.0f, 50.0f, 20.0f, 10.0f};
    text.horizontal = engine::HorizontalAlign::Right;
    text.vertical = engine::VerticalAlign::Bottom;
    const engine::DrawList::Entry entry{0, 0, 0, text, false};
    // Lines 60 x 16 pixels end at the right and bottom edges, reaching left and up past the rectangle.
    EXPECT_EQ(BoxOfEntry(entry, {5.0f, 0.0f}, 60, 16), (PixelBox{64, 43, 126, 61}));
}

} // namespace
