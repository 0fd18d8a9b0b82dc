#pragma once

#include "platform/sdl/dirty_rectangles.h"
#include "platform/sdl/picture_row_spans.h"

#include <cstdint>
#include <vector>

namespace platform {

/// 32-bit pixels in memory, four 8-bit channels each; `pitch` in bytes.
struct PixelPlane {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    /// Where each of the `height` rows holds anything but clear pixels, when known (a picture drawn
    /// turned): a turned draw then leaves out what surely lands on clear pixels only, to the same
    /// result.
    const RowSpan* rowSpans = nullptr;
};

/// Where a picture lands on the surface: the rectangle it fills before it turns, the point it turns
/// about (a share of the rectangle's size from its top left), how far it turns counter-clockwise on
/// screen in degrees, and whether it is mirrored in its own frame first.
struct TurnedPlacement {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float degrees = 0.0f;
    bool flipX = false;
    bool flipY = false;
};

/// A multiplier for each byte of a pixel, 0 to 255, in the layout of the target's pixels (the byte at
/// bits 0-7 first); the alpha byte's multiplies every channel, as straight alpha does.
struct ByteTint {
    std::uint8_t byte[4] = {255, 255, 255, 255};
    int alphaByte = 3; ///< which byte holds alpha
};

/// Every pixel a turned draw of a picture of that many pixels may change lies inside, the soft edge
/// of half a picture pixel beyond its outline included.
PixelBox TurnedReach(const TurnedPlacement& placement, int pictureWidth, int pictureHeight);
/// The same for a rectangle of the surface turned about `placement`'s turning point, as far as it
/// turns (a part of its rectangle, say): the box of its turned corners, holding the turning point too
/// when asked, widened by the soft edge of a picture of that many pixels filling `placement`.
PixelBox TurnedRectangleReach(const TurnedPlacement& placement, double x, double y, double width, double height,
                              int pictureWidth, int pictureHeight, bool holdingTheTurningPoint);

/// Draws a picture turned (and stretched, mirrored, tinted) straight into the target's pixels, only
/// where `clip` says, blended over them as straight alpha is: colour = picture × alpha + target ×
/// (1 − alpha), and the same for alpha itself. The picture's pixels are premultiplied by their alpha
/// and laid out as the target's, its alpha in the tint's alpha byte (which a target without alpha
/// leaves unread). Every target pixel is sampled at its centre, bilinearly between the four picture
/// pixels around the point it maps back to, the picture's outside counting as transparent: edges
/// come out smooth, not stepped. A pixel's value depends on its position alone, so the draw cut
/// into parts leaves the same pixels as the draw whole.
void BlitTurnedPicture(const PixelPlane& picture, const PixelPlane& target, const TurnedPlacement& placement,
                       const ByteTint& tint, const PixelBox& clip);

/// A turned draw done once into a picture of its own, for a draw that stays put frame after frame:
/// drawn with BlitTurnedCopy, it leaves the very pixels BlitTurnedPicture leaves, at a fraction of
/// the cost. Its pixels are the tinted samples over the draw's reach, transparent where it misses.
struct TurnedCopy {
    PixelBox box; ///< on the surface
    std::vector<std::uint32_t> pixels;
    int alphaByte = 3;
};

TurnedCopy MakeTurnedCopy(const PixelPlane& picture, const TurnedPlacement& placement, const ByteTint& tint);
void BlitTurnedCopy(const TurnedCopy& copy, const PixelPlane& target, const PixelBox& clip);

} // namespace platform
