#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// A rectangle of whole surface pixels, its right and bottom edges outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    long long area() const { return empty() ? 0 : static_cast<long long>(right - left) * (bottom - top); }
    bool Intersects(const PixelBox& other) const {
        return !empty() && !other.empty() && left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom;
    }
    bool Contains(const PixelBox& other) const {
        return other.empty() || (left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom);
    }
    PixelBox United(const PixelBox& other) const;
    PixelBox Intersected(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

/// One entry of a frame's draw list as far as its pixels go: what it draws and where it may touch.
struct DrawnEntry {
    std::uint64_t fingerprint = 0; ///< equal for draws that leave the same pixels
    PixelBox box;                  ///< every pixel the draw may change lies inside
    /// A draw cut by the clip leaves other pixels than the same draw uncut (a stretch on the fly
    /// scales the part left inside): an area that reaches into it must take all of it.
    bool drawnWhole = false;
    /// Pixels the draw covers fully, so that nothing drawn before it shows there; may be empty.
    PixelBox opaque;
};

/// A part of an entry of the new frame that matches its entry of the last one and still shows other
/// pixels there (a sky moved by whole rows, whose rows repeat elsewhere).
struct ChangeWithin {
    std::size_t entry = 0; ///< index into the new frame's entries
    PixelBox box;
};

/// How far rectangles are joined: each is one more pass over the frame's entries, which a renderer
/// that pays by the pixel (a software GL) minds less than SDL's software renderer does.
struct DirtyLimits {
    /// Past this many, the two that waste the least when joined become one.
    std::size_t mostRectangles = 12;
    /// Past this many changed boxes, their union is drawn again as one: joining pair by pair grows
    /// with the cube of their number.
    std::size_t mostBoxesToJoin = 64;
    /// Two rectangles are joined when their union covers no more than this many pixels beyond both
    /// (where they overlap, both count it): less than a pass over the entries costs.
    long long joinSlack = 48 * 48;
};

/// The parts of the surface whose pixels may differ between two frames, as a few rectangles.
/// Entries of both frames are matched in order, the longest run of equal fingerprints that keeps
/// the order of both: a pixel that no unmatched entry touches sees the same draws in the same order,
/// so only the boxes of the unmatched ones need drawing again, less what a matched entry in front
/// of them covers fully: its pixels there stay as they were. Rectangles close to each other are
/// joined (one draw pass over their entries each), and an area that cuts through an entry drawn
/// whole grows to hold that entry. The surface's box comes back when nothing is worth matching.
/// `within`: parts of matched entries that changed all the same, cut like the boxes of unmatched
/// ones by what matched entries in front of them cover fully.
std::vector<PixelBox> DirtyRectangles(const std::vector<DrawnEntry>& last, const std::vector<DrawnEntry>& now,
                                      const PixelBox& surface, const DirtyLimits& limits = {},
                                      const std::vector<ChangeWithin>& within = {});

} // namespace platform
