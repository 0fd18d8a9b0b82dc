/*
 * Makes premultiplied copies of textures in memory and keeps them in a cache bounded by count and
 * bytes. Get expects a layout that TurnedDrawLayout has produced, where 0 means the format cannot
 * be used. On a miss it reads the raster back through a temporary target texture, premultiplies
 * it, finds its row spans and stores the result; on a hit it hands out the stored plane at once.
 */
#include "platform/sdl/sdl_turned_picture_sources.h"

#include "platform/sdl/clear_page_release.h"
#include "platform/sdl/sdl_exact_texture_copy.h"
#include "platform/sdl/sdl_handles.h"

#include <SDL.h>

namespace platform {

namespace {
// A frame turns a few dozen pictures; the byte budget is what binds.
constexpr std::size_t kMostCopies = 256;
} // namespace

std::size_t SdlTurnedPictureSources::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = key.picture * 0x9E3779B97F4A7C15ull;
    // Width fills the upper 32 bits and height the lower; the cast to 32 bits first keeps a sign
    // from spreading into the other half.
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.width)) << 32 |
          static_cast<std::uint32_t>(key.height)) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= key.layout * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h);
}

std::uint32_t TurnedDrawLayout(std::uint32_t format, int& alphaByte) {
    int bpp = 0;
    Uint32 r = 0;
    Uint32 g = 0;
    Uint32 b = 0;
    Uint32 a = 0;
    if (SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) != SDL_TRUE || bpp != 32) return 0;
    for (const Uint32 mask : {r, g, b}) {
        if (mask != 0xFFu && mask != 0xFF00u && mask != 0xFF0000u && mask != 0xFF000000u) return 0;
    }
    // Without an alpha mask, the bits no colour uses become alpha: masks FF0000, FF00 and FF leave
    // FF000000, so alphaByte ends at 3. Two colours sharing a byte would leave sixteen bits, which
    // match no single byte, and the answer is 0.
    if (a == 0) a = ~(r | g | b);
    for (alphaByte = 0; alphaByte < 4; ++alphaByte) {
        if (a == 0xFFu << (8 * alphaByte)) break;
    }
    if (alphaByte == 4) return 0;
    const Uint32 layout = SDL_MasksToPixelFormatEnum(32, r, g, b, a);
    return layout == SDL_PIXELFORMAT_UNKNOWN ? 0 : layout;
}

SdlTurnedPictureSources::SdlTurnedPictureSources(SDL_Renderer* renderer, std::size_t maxBytes)
    : renderer_(renderer), copies_(kMostCopies, maxBytes) {}

const PixelPlane* SdlTurnedPictureSources::Get(SDL_Texture* raster, std::uint64_t picture, std::uint32_t layout) {
    int width = 0;
    int height = 0;
    if (!raster || layout == 0 || SDL_QueryTexture(raster, nullptr, nullptr, &width, &height) != 0 || width <= 0 ||
        height <= 0) {
        return nullptr;
    }
    // Size and layout belong to the key because one picture can be kept at several sizes and
    // formats, each with its own pixels.
    const Key key{picture, width, height, layout};
    if (Copy* found = copies_.Find(key)) return &found->plane;
    Copy copy;
    if (!ReadBack(raster, width, height, layout, copy.pixels)) return nullptr;
    int alphaByte = 3;
    TurnedDrawLayout(layout, alphaByte);
    const int alphaShift = 8 * alphaByte;
    for (std::uint32_t& pixel : copy.pixels) {
        const std::uint32_t alpha = (pixel >> alphaShift) & 0xFFu;
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100. At alpha 0 the whole pixel becomes 0, whatever colour it held.
        std::uint32_t premultiplied = alpha << alphaShift;
        for (int k = 0; k < 4; ++k) {
            if (k == alphaByte) continue;
            const std::uint32_t channel = (pixel >> (8 * k)) & 0xFFu;
            premultiplied |= ((channel * alpha + 127) / 255) << (8 * k);
        }
        pixel = premultiplied;
    }
    copy.plane = PixelPlane{copy.pixels.data(), width, height, width * 4};
    copy.rowSpans = RowSpansOf(copy.pixels.data(), width, height, width * 4);
    // Premultiplied, a see-through pixel is all zeros: the clear bands of a picture need no memory.
    ReleaseClearPages(copy.pixels.data(), copy.pixels.size() * 4);
    const std::size_t bytes = copy.pixels.size() * 4 + copy.rowSpans.size() * sizeof(RowSpan);
    Copy& kept = copies_.Insert(key, std::move(copy), bytes);
    // The vectors' buffers moved with them, so the plane still points at them; set again all the same.
    kept.plane.pixels = kept.pixels.data();
    // The plane was built without its spans and gets them here, from the copy the cache holds.
    kept.plane.rowSpans = kept.rowSpans.data();
    return &kept.plane;
}

bool SdlTurnedPictureSources::ReadBack(SDL_Texture* raster, int width, int height, std::uint32_t layout,
                                       std::vector<std::uint32_t>& pixels) {
    SdlTexturePtr copy(SDL_CreateTexture(renderer_, layout, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy) return false;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // The raster's pixels as they are, alpha included.
    return CopyTextureExactly(renderer_, raster, copy.get(), [&] {
        return SDL_RenderReadPixels(renderer_, nullptr, layout, pixels.data(), width * 4) == 0;
    });
}

} // namespace platform
