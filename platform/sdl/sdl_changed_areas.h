#pragma once

#include "engine/render/draw_list.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// A box of whole pixels: from left/top up to but not including right/bottom.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(right - left) * (bottom - top); }
    bool Overlaps(const PixelBox& other) const {
        return !Empty() && !other.Empty() && left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom;
    }
    PixelBox Union(const PixelBox& other) const;
    PixelBox Intersection(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

/// The pixels an unturned or turned rectangle can cover, rounded outwards, with a pixel to spare
/// for the filtering at its edges.
PixelBox BoxAround(const engine::Rect& rect, engine::Vector2 pivot, float degrees);

/// Every pixel an entry may touch when drawn `offset` from its place; a text by lines rendered
/// textWidth x textHeight, placed in its rectangle as the backend places them.
PixelBox BoxOfEntry(const engine::DrawList::Entry& entry, engine::Vector2 offset, int textWidth, int textHeight);

/// Where a frame differs from the one before it, for a surface that keeps its pixels between frames
/// (a browser canvas asked to preserve its drawing buffer): only these areas need drawing again.
/// A pixel outside them is covered by the same entries, drawing the same, in the same order, as in
/// the last frame, so it already shows what drawing the whole frame afresh would.
class ChangedAreas {
public:
    struct Drawn {
        std::uint64_t fingerprint = 0; ///< what the entry draws, as DrawList::EntryFingerprint says
        PixelBox box;                  ///< every pixel it may touch
    };

    /// At most this many areas; beyond it the two whose union wastes least are joined.
    static constexpr std::size_t kMostAreas = 4;
    /// When the areas cover more than this share of the surface, one pass over all of it is cheaper.
    static constexpr double kWholeShare = 0.6;

    /// This frame's entries in drawing order, on a surface of width x height; `sameSetting`: the
    /// clear colour and the viewport are as they were (a new size counts as a new setting too). Returns the areas to draw again,
    /// inside the surface and not overlapping; empty when the frame is the same as the last.
    const std::vector<PixelBox>& Compare(const std::vector<Drawn>& frame, bool sameSetting, int width, int height);
    /// The next Compare gives the whole surface (its pixels are no longer what the last frame drew).
    void Forget() { known_ = false; }

private:
    void Add(const PixelBox& box);
    void Join(int width, int height);

    bool known_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<Drawn> last_;
    std::vector<PixelBox> areas_;
    std::vector<bool> kept_;
};

} // namespace platform
