#pragma once

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/turned_picture_blit.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// The pixels of pictures that SDL's software renderer would turn, kept in memory for
/// BlitTurnedPicture: premultiplied by alpha and in the layout of the surface they are drawn on.
/// A texture's pixels cannot be read where they lie, so each raster is read back once through a
/// texture target; a picture's later turned draws, at any angle and size, sample that copy.
class SdlTurnedPictureSources {
public:
    SdlTurnedPictureSources(SDL_Renderer* renderer, std::size_t maxBytes);

    /// The raster's pixels in `layout` (an SDL pixel format of 32 bits with an alpha byte); null when
    /// they cannot be read. `picture` names the raster's content (SdlPictureCache). Valid until the
    /// next call.
    const PixelPlane* Get(SDL_Texture* raster, std::uint64_t picture, std::uint32_t layout);

    std::size_t count() const { return copies_.size(); }
    std::size_t bytes() const { return copies_.bytes(); }

private:
    struct Key {
        std::uint64_t picture;
        int width;
        int height;
        std::uint32_t layout;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Copy {
        std::vector<std::uint32_t> pixels;
        std::vector<RowSpan> rowSpans;
        PixelPlane plane;
    };

    bool ReadBack(SDL_Texture* raster, int width, int height, std::uint32_t layout, std::vector<std::uint32_t>& pixels);

    SDL_Renderer* renderer_;
    LruCache<Key, Copy, KeyHash> copies_;
};

/// The pixel format BlitTurnedPicture works in for a surface of `format`: its colour bytes where
/// they are, alpha in its alpha byte or, without one, in the byte left over; 0 for a format that is
/// not four bytes of 8-bit channels. `alphaByte` receives which byte that is.
std::uint32_t TurnedDrawLayout(std::uint32_t format, int& alphaByte);

} // namespace platform
