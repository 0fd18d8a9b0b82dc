#include "platform/sdl/sdl_text_cache.h"

#include "engine/render/draw_list.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
int WrappedAlign(engine::HorizontalAlign align) {
    switch (align) {
    case engine::HorizontalAlign::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case engine::HorizontalAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case engine::HorizontalAlign::Center:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}
} // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, const engine::AssetReader& assets, Limits limits)
    : renderer_(renderer),
      unusedMs_(limits.unusedMs),
      clock_(limits.clock ? std::move(limits.clock) : std::function<std::uint64_t()>([] { return SDL_GetTicks64(); })),
      fonts_(assets, limits.maxFonts),
      textures_(limits.maxTextures, limits.maxTextureBytes) {
    lastSweep_ = clock_();
}

void SdlTextCache::DropUnused(std::uint64_t now) {
    // A few times within the span is enough to keep the pile small, and costs nothing per draw.
    if (now - lastSweep_ < unusedMs_ / 4) return;
    lastSweep_ = now;
    while (const Rendered* oldest = textures_.Oldest()) {
        if (now - oldest->drawnAt <= unusedMs_) break;
        textures_.EraseOldest();
    }
}

const SdlTextCache::Rendered* SdlTextCache::Get(const engine::TextDraw& text) {
    if (text.text.empty() || text.font.empty()) return nullptr;
    const std::uint64_t now = clock_();
    DropUnused(now);
    const int pixelSize = SdlFontSet::ClampedSize(static_cast<int>(std::lround(text.pixelSize)));
    // Zero tells SDL_ttf to break at line breaks only. A wrap narrower than a glyph would cut
    // every glyph to a sliver, so a box narrower than one em wraps at one em.
    const int wrapWidth = text.wrap ? std::max(pixelSize, static_cast<int>(std::floor(text.rect.width))) : 0;
    const int align = WrappedAlign(text.horizontal);

    // One reused buffer, so a hit costs no allocation.
    key_.clear();
    key_ += text.font;
    key_ += '\n';
    key_ += std::to_string(pixelSize);
    key_ += '\n';
    key_ += std::to_string(wrapWidth);
    key_ += '\n';
    key_ += static_cast<char>('0' + align);
    key_ += '\n';
    key_ += text.text;
    if (Rendered* found = textures_.Find(key_)) {
        found->drawnAt = now;
        return found->texture ? found : nullptr;
    }

    _TTF_Font* font = fonts_.Font(text.font, pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, align);
    Rendered rendered;
    rendered.drawnAt = now;
    const SDL_Color white{255, 255, 255, 255};
    SdlSurfacePtr surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), white, static_cast<Uint32>(wrapWidth)));
    if (surface) {
        rendered.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (rendered.texture) {
            SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(rendered.texture.get(), SDL_ScaleModeLinear);
            rendered.width = surface->w;
            rendered.height = surface->h;
        }
    }
    // A text that renders to nothing is remembered as such, so it is not retried every frame.
    const std::size_t bytes = static_cast<std::size_t>(rendered.width) * rendered.height * 4 + key_.size();
    const Rendered& kept = textures_.Insert(key_, std::move(rendered), bytes);
    return kept.texture ? &kept : nullptr;
}

} // namespace platform
