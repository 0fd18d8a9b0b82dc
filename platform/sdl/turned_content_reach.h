#pragma once

#include "platform/sdl/dirty_rectangles.h"
#include "platform/sdl/picture_at_size.h"
#include "platform/sdl/picture_row_spans.h"
#include "platform/sdl/turned_picture_blit.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace platform {

/// The columns and rows of a picture outside which every pixel is fully clear, from the spans of
/// its `rows` rows; empty when every row is clear.
PixelBox ContentOfRows(const RowSpan* spans, int rows);

/// The part of a turned draw that shows the picture's `content` (a box of picture pixels): the
/// rectangle those pixels fill before the turn, turning about the same point by as much, mirrored
/// as the whole is. `contentWidth` and `contentHeight` receive its size in picture pixels, which
/// keeps the stretch of the whole.
TurnedPlacement PlacementOfContent(const TurnedPlacement& whole, int pictureWidth, int pictureHeight,
                                   const PixelBox& content, int& contentWidth, int& contentHeight);

/// Every surface pixel a turned draw of a picture may change when its pixels outside `content` are
/// fully clear: a piece of garbage or a puff of smoke fills its square with little more than a
/// disc, and its turned square's corners reach far past what it shows. Empty for empty content.
PixelBox TurnedContentReach(const TurnedPlacement& whole, int pictureWidth, int pictureHeight, const PixelBox& content);

/// What each picture drawn turned holds that is not clear, noted when its pixels are read for the
/// draw and looked up when the next frames work out where their draws may change the surface.
class TurnedContentBoxes {
public:
    /// `source`: the picture `picture` names, with its rows' spans (once per picture and size).
    void Note(std::uint64_t picture, const PixelPlane& source);
    /// The content of the picture at that size, when it was noted.
    const PixelBox* Find(std::uint64_t picture, int width, int height) const;

private:
    using Key = PictureAtSize;
    using KeyHash = PictureAtSizeHash;
    std::unordered_map<Key, PixelBox, KeyHash> boxes_;
};

} // namespace platform
