#pragma once

#include "platform/sdl/sdl_handles.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace platform {

/// A picture stretched on the fly past the surface's edges (the sky behind everything, larger
/// than its raster can be) is stretched whole by SDL's software renderer, every pixel of it, into
/// a picture it makes for the draw and drops after, and then cut to what shows. The stretch depends
/// only on the picture and the size it is drawn at, not on where, so the part that can show, and
/// a margin around it, is kept as stretched: while the picture drifts within the margin, a draw is
/// a plain copy of pixels, the same as SDL's own.
class SdlBackdropCrop {
public:
    /// `marginX`, `marginY`: whole pixels kept beyond the surface's sides and beyond its top and
    /// bottom, where a drifting picture comes from.
    SdlBackdropCrop(SDL_Renderer* renderer, int marginX, int marginY)
        : renderer_(renderer), marginX_(marginX), marginY_(marginY) {}

    /// Draws `source` (named `picture`) stretched over `drawn` onto the renderer's target of
    /// surfaceW x surfaceH pixels, with the source's tint and blending, as SDL would; false where
    /// it does not (a draw that is no such stretch, or no pixels for the kept part), and SDL is to
    /// draw it.
    bool Draw(SDL_Texture* source, std::uint64_t picture, const SDL_Rect& drawn, int surfaceW, int surfaceH);

    /// Whether SDL's software renderer stretches this draw whole before cutting it: a picture drawn
    /// at another size than its own that reaches past the surface.
    static bool StretchedWhole(int sourceW, int sourceH, const SDL_Rect& drawn, int surfaceW, int surfaceH);

    std::size_t bytes() const;

private:
    bool Keep(SDL_Texture* source, std::uint64_t picture, const SDL_Rect& drawn, const SDL_Rect& shows);

    SDL_Renderer* renderer_;
    int marginX_;
    int marginY_;
    SdlTexturePtr kept_;
    std::uint64_t picture_ = 0;
    int drawnW_ = 0;
    int drawnH_ = 0;
    SDL_Rect part_{}; ///< the kept part, in the pixels of the whole stretched picture
};

} // namespace platform
