#include "platform/sdl/sdl_backdrop_crop.h"

#include "platform/sdl/sdl_exact_texture_copy.h"

namespace platform {

namespace {
bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
} // namespace

bool SdlBackdropCrop::StretchedWhole(int sourceW, int sourceH, const SDL_Rect& drawn, int surfaceW, int surfaceH) {
    if (drawn.w <= 0 || drawn.h <= 0 || (sourceW == drawn.w && sourceH == drawn.h)) return false;
    return drawn.x < 0 || drawn.y < 0 || drawn.x + drawn.w > surfaceW || drawn.y + drawn.h > surfaceH;
}

std::size_t SdlBackdropCrop::bytes() const {
    return kept_ ? static_cast<std::size_t>(part_.w) * static_cast<std::size_t>(part_.h) * 4 : 0;
}

bool SdlBackdropCrop::Draw(SDL_Texture* source, std::uint64_t picture, const SDL_Rect& drawn, int surfaceW,
                           int surfaceH) {
    int sourceW = 0;
    int sourceH = 0;
    if (!source || SDL_QueryTexture(source, nullptr, nullptr, &sourceW, &sourceH) != 0) return false;
    if (!StretchedWhole(sourceW, sourceH, drawn, surfaceW, surfaceH)) return false;
    // What of the stretched picture lies on the surface, in its own pixels.
    const SDL_Rect surface{0, 0, surfaceW, surfaceH};
    SDL_Rect onSurface{};
    if (!SDL_IntersectRect(&drawn, &surface, &onSurface)) return true;
    const SDL_Rect shows{onSurface.x - drawn.x, onSurface.y - drawn.y, onSurface.w, onSurface.h};
    if (!kept_ || picture != picture_ || drawn.w != drawnW_ || drawn.h != drawnH_ || !Holds(part_, shows)) {
        if (!Keep(source, picture, drawn, shows)) return false;
    }
    // The kept part is drawn as the picture would be: its blend mode and tint go with it.
    SetLook(kept_.get(), LookOf(source));
    const SDL_Rect from{shows.x - part_.x, shows.y - part_.y, shows.w, shows.h};
    return SDL_RenderCopy(renderer_, kept_.get(), &from, &onSurface) == 0;
}

bool SdlBackdropCrop::Keep(SDL_Texture* source, std::uint64_t picture, const SDL_Rect& drawn, const SDL_Rect& shows) {
    kept_.reset();
    SDL_Rect part{shows.x - marginX_, shows.y - marginY_, shows.w + 2 * marginX_, shows.h + 2 * marginY_};
    const SDL_Rect whole{0, 0, drawn.w, drawn.h};
    if (!SDL_IntersectRect(&part, &whole, &part)) return false;
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return false;
    // The layout SDL stretches into for its own draw: any other would round some colours differently.
    SdlTexturePtr kept(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, part.w, part.h));
    if (!kept) return false;
    // Placed so that the kept part lands on this texture: the draw reaches past its edges, so SDL
    // stretches all of the picture and cuts it, as it does on the surface. Pixels as they are,
    // alpha included: the tint and the blending come when it is drawn.
    const SDL_Rect placed{-part.x, -part.y, drawn.w, drawn.h};
    if (!CopyTextureExactly(renderer_, source, kept.get(), {}, &placed)) return false;
    kept_ = std::move(kept);
    picture_ = picture;
    drawnW_ = drawn.w;
    drawnH_ = drawn.h;
    part_ = part;
    return true;
}

} // namespace platform
