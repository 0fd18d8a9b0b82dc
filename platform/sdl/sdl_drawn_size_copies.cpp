#include "platform/sdl/sdl_drawn_size_copies.h"

#include <SDL.h>

namespace platform {

namespace {
// Far more sizes than one frame draws; the byte budget is what binds.
constexpr std::size_t kMostCopies = 512;
} // namespace

std::size_t SdlDrawnSizeCopies::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = key.picture * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.width)) << 32 |
          static_cast<std::uint32_t>(key.height)) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= key.turned ? 0xA5A5A5A5A5A5A5A5ull : 0;
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.partX)) << 32 |
          static_cast<std::uint32_t>(key.partY)) * 0xC2B2AE3D27D4EB4Full;
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.partWidth)) << 32 |
          static_cast<std::uint32_t>(key.partHeight)) * 0x165667B19E3779F9ull;
    return static_cast<std::size_t>(h);
}

SdlDrawnSizeCopies::SdlDrawnSizeCopies(SDL_Renderer* renderer, std::size_t maxBytes)
    : renderer_(renderer), copies_(kMostCopies, maxBytes) {}

SDL_Texture* SdlDrawnSizeCopies::Get(SDL_Texture* source, std::uint64_t picture, int width, int height,
                                     bool turned) {
    if (!source || width <= 0 || height <= 0) return source;
    int sourceW = 0;
    int sourceH = 0;
    if (SDL_QueryTexture(source, nullptr, nullptr, &sourceW, &sourceH) != 0) return source;
    if (sourceW == width && sourceH == height) return source;
    return Find(Key{picture, width, height, turned}, source,
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, &SdlDrawnSizeCopies::Stretch);
}

SDL_Texture* SdlDrawnSizeCopies::GetVisiblePart(SDL_Texture* source, std::uint64_t picture, const PixelBox& drawn,
                                                const PixelBox& visible) {
    if (!source || drawn.empty() || visible.empty() || !drawn.Contains(visible)) return source;
    const int w = visible.right - visible.left;
    const int h = visible.bottom - visible.top;
    const Key key{picture, drawn.right - drawn.left, drawn.bottom - drawn.top, false, visible.left - drawn.left,
                  visible.top - drawn.top, w, h};
    return Find(key, source, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4,
                &SdlDrawnSizeCopies::StretchPart);
}

SDL_Texture* SdlDrawnSizeCopies::Find(const Key& key, SDL_Texture* source, std::size_t bytes,
                                      SdlTexturePtr (SdlDrawnSizeCopies::*make)(SDL_Texture*, const Key&)) {
    if (SdlTexturePtr* found = copies_.Find(key)) return found->get();
    askedThisFrame_.insert(key);
    if (!askedLastFrame_.contains(key)) return source;
    SdlTexturePtr copy = (this->*make)(source, key);
    if (!copy) return source;
    return copies_.Insert(key, std::move(copy), bytes).get();
}

void SdlDrawnSizeCopies::EndFrame() {
    askedLastFrame_.swap(askedThisFrame_);
    askedThisFrame_.clear();
}

SdlTexturePtr SdlDrawnSizeCopies::Stretch(SDL_Texture* source, const Key& key) {
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    // The layout the renderer's own stretch writes: the source's for a plain draw, and for a turned
    // one the layout its turning works in (the stretch then converts on the way, as the renderer's
    // does); any other would round some colours differently.
    if (key.turned) format = SDL_PIXELFORMAT_ARGB8888;
    return Render(source, format, key.width, key.height, nullptr);
}

SdlTexturePtr SdlDrawnSizeCopies::StretchPart(SDL_Texture* source, const Key& key) {
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    // Placed so that the part falls on the new picture: reaching past its edges, the whole source is
    // stretched first and then cut, as the renderer does on the screen.
    const PixelBox dst{-key.partX, -key.partY, key.width - key.partX, key.height - key.partY};
    return Render(source, format, key.partWidth, key.partHeight, &dst);
}

SdlTexturePtr SdlDrawnSizeCopies::Render(SDL_Texture* source, std::uint32_t format, int width, int height,
                                         const PixelBox* dst) {
    SdlTexturePtr copy(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    // Back on a texture target SDL keeps no clip of its own: the one in force is put back by hand.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool clipping = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    bool copied = SDL_SetRenderTarget(renderer_, copy.get()) == 0;
    if (copied) {
        // Pixels as they are, alpha included: the copy is blended when it is drawn, not now.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        const SDL_Rect place = dst ? SDL_Rect{dst->left, dst->top, dst->right - dst->left, dst->bottom - dst->top}
                                   : SDL_Rect{0, 0, width, height};
        copied = SDL_RenderCopy(renderer_, source, nullptr, &place) == 0;
        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderSetClipRect(renderer_, clipping ? &clip : nullptr);
    }
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (!copied) return nullptr;
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    return copy;
}

} // namespace platform
