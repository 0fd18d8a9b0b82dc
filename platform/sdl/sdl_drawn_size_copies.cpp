#include "platform/sdl/sdl_drawn_size_copies.h"

#include "platform/sdl/sdl_exact_texture_copy.h"

#include <SDL.h>

namespace platform {

namespace {
// Far more sizes than one frame draws; the byte budget is what binds.
constexpr std::size_t kMostCopies = 512;
} // namespace

SdlDrawnSizeCopies::SdlDrawnSizeCopies(SDL_Renderer* renderer, std::size_t maxBytes)
    : renderer_(renderer), copies_(kMostCopies, maxBytes) {}

SDL_Texture* SdlDrawnSizeCopies::Get(SDL_Texture* source, std::uint64_t picture, int width, int height) {
    if (!source || width <= 0 || height <= 0) return source;
    int sourceW = 0;
    int sourceH = 0;
    if (SDL_QueryTexture(source, nullptr, nullptr, &sourceW, &sourceH) != 0) return source;
    if (sourceW == width && sourceH == height) return source;
    const Key key{picture, width, height};
    if (SdlTexturePtr* found = copies_.Find(key)) return found->get();
    askedThisFrame_.insert(key);
    if (!askedLastFrame_.contains(key)) return source;
    SdlTexturePtr copy = Stretch(source, width, height);
    if (!copy) return source;
    return copies_.Insert(key, std::move(copy), static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        .get();
}

void SdlDrawnSizeCopies::EndFrame() {
    askedLastFrame_.swap(askedThisFrame_);
    askedThisFrame_.clear();
}

SdlTexturePtr SdlDrawnSizeCopies::Stretch(SDL_Texture* source, int width, int height) {
    Uint32 format = 0;
    // The layout the renderer's own stretch writes: any other would round some colours differently.
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SdlTexturePtr copy(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy) return nullptr;
    // Pixels as they are, alpha included: the copy is blended when it is drawn, not now.
    if (!CopyTextureExactly(renderer_, source, copy.get())) return nullptr;
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    return copy;
}

} // namespace platform
