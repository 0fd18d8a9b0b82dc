#include "platform/sdl/turned_content_reach.h"

#include <cstddef>

namespace platform {

namespace {
// Pictures turned in a game come to a few dozen, at a few sizes each; past this many the notes
// start again rather than grow without end.
constexpr std::size_t kMostNotedPictures = 4096;
} // namespace

PixelBox ContentOfRows(const RowSpan* spans, int rows) {
    PixelBox content;
    for (int y = 0; y < rows; ++y) {
        const RowSpan& span = spans[y];
        if (span.left >= span.right) continue;
        content = content.United(PixelBox{span.left, y, span.right, y + 1});
    }
    return content;
}

TurnedPlacement PlacementOfContent(const TurnedPlacement& whole, int pictureWidth, int pictureHeight,
                                   const PixelBox& content, int& contentWidth, int& contentHeight) {
    // The soft edge half a picture pixel beyond the content is the reach's margin, as for the whole.
    const PixelBox kept = content.Intersected(PixelBox{0, 0, pictureWidth, pictureHeight});
    contentWidth = kept.right - kept.left;
    contentHeight = kept.bottom - kept.top;
    const double perPixelX = static_cast<double>(whole.width) / pictureWidth;
    const double perPixelY = static_cast<double>(whole.height) / pictureHeight;
    // Mirrored in the picture's own frame before it turns: the content's columns count from the
    // other side.
    const int fromLeft = whole.flipX ? pictureWidth - kept.right : kept.left;
    const int fromTop = whole.flipY ? pictureHeight - kept.bottom : kept.top;
    const double pivotX = whole.x + static_cast<double>(whole.width) * whole.pivotX;
    const double pivotY = whole.y + static_cast<double>(whole.height) * whole.pivotY;
    TurnedPlacement part = whole;
    part.x = static_cast<float>(whole.x + fromLeft * perPixelX);
    part.y = static_cast<float>(whole.y + fromTop * perPixelY);
    part.width = static_cast<float>(contentWidth * perPixelX);
    part.height = static_cast<float>(contentHeight * perPixelY);
    // The same turning point on the surface, as a share of the part's rectangle.
    part.pivotX = static_cast<float>((pivotX - part.x) / part.width);
    part.pivotY = static_cast<float>((pivotY - part.y) / part.height);
    return part;
}

PixelBox TurnedContentReach(const TurnedPlacement& whole, int pictureWidth, int pictureHeight, const PixelBox& content) {
    if (content.empty() || pictureWidth <= 0 || pictureHeight <= 0) return {};
    int width = 0;
    int height = 0;
    const TurnedPlacement part = PlacementOfContent(whole, pictureWidth, pictureHeight, content, width, height);
    if (width <= 0 || height <= 0) return {};
    // The part's corners turned as TurnedReach turns the whole's; its box need not hold the turning
    // point, which lies far outside it for a piece drawn about its foot.
    const PixelBox reach = TurnedRectangleReach(whole, part.x, part.y, part.width, part.height, pictureWidth,
                                                pictureHeight, false);
    // Never past the whole's reach.
    return reach.Intersected(TurnedReach(whole, pictureWidth, pictureHeight));
}

void TurnedContentBoxes::Note(std::uint64_t picture, const PixelPlane& source) {
    if (!source.rowSpans) return;
    const Key key{picture, source.width, source.height};
    if (boxes_.contains(key)) return;
    if (boxes_.size() >= kMostNotedPictures) boxes_.clear();
    boxes_.emplace(key, ContentOfRows(source.rowSpans, source.height));
}

const PixelBox* TurnedContentBoxes::Find(std::uint64_t picture, int width, int height) const {
    const auto it = boxes_.find(Key{picture, width, height});
    return it == boxes_.end() ? nullptr : &it->second;
}

} // namespace platform
