#pragma once

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/picture_at_size.h"
#include "platform/sdl/sdl_handles.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace platform {

/// Pictures stretched once to the whole pixels they are drawn over, for SDL's software renderer:
/// it stretches a texture drawn at any other size on every draw, through a temporary surface of
/// the drawn size, which cost about half of every frame. The copy is the same stretch done once,
/// so the pixels on screen stay the same. SVGs need none once settled: the picture cache rasterises
/// them at the drawn size; what is left is PNGs, and a size that its picture's raster does not have
/// yet. A size is copied once it is drawn two frames running:
/// a picture that grows or shrinks is stretched on the fly as before instead of filling the cache.
class SdlDrawnSizeCopies {
public:
    SdlDrawnSizeCopies(SDL_Renderer* renderer, std::size_t maxBytes);

    /// The texture to draw over width x height whole pixels: the source itself when it has that
    /// size or the size is new, else its copy at that size. `picture` names the source's content
    /// (equal for equal pixels, whatever texture holds them now). Valid until the next call.
    SDL_Texture* Get(SDL_Texture* source, std::uint64_t picture, int width, int height);
    /// Sizes asked for before this call count as the last frame's.
    void EndFrame();

    std::size_t count() const { return copies_.size(); }
    std::size_t bytes() const { return copies_.bytes(); }

private:
    using Key = PictureAtSize;
    using KeyHash = PictureAtSizeHash;

    SdlTexturePtr Stretch(SDL_Texture* source, int width, int height);

    SDL_Renderer* renderer_;
    LruCache<Key, SdlTexturePtr, KeyHash> copies_;
    std::unordered_set<Key, KeyHash> askedLastFrame_;
    std::unordered_set<Key, KeyHash> askedThisFrame_;
};

} // namespace platform
