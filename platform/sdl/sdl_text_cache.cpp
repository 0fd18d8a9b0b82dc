#include "platform/sdl/sdl_text_cache.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/resources/asset_reader.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Beyond this a glyph is larger than any phone screen; clamping keeps FreeType's caches sane.
constexpr int kLargestFontPixels = 1024;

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
    : renderer_(renderer), assets_(assets), fonts_(limits.maxFonts, static_cast<std::size_t>(-1)),
      textures_(limits.maxTextures, limits.maxTextureBytes) {}

_TTF_Font* SdlTextCache::Font(const std::string& file, int pixelSize) {
    FontFile& fontFile = fontFiles_[file];
    if (fontFile.failed) return nullptr;
    const std::string key = file + '\n' + std::to_string(pixelSize);
    if (OpenFont* open = fonts_.Find(key)) return open->font.get();

    if (!fontFile.bytes) {
        std::string error;
        auto bytes = assets_.ReadAsset(file, &error);
        if (!bytes) {
            engine::Log::Warning("font not found: " + file + (error.empty() ? "" : ": " + error));
            fontFile.failed = true;
            return nullptr;
        }
        fontFile.bytes = std::make_shared<const std::string>(std::move(*bytes));
    }
    // At SDL_ttf's 72 dpi a point is a pixel, so the size asked for is the em height on screen.
    SDL_RWops* stream = SDL_RWFromConstMem(fontFile.bytes->data(), static_cast<int>(fontFile.bytes->size()));
    SdlFontPtr font(TTF_OpenFontRW(stream, 1, pixelSize));
    if (!font) {
        engine::Log::Warning("font not usable: " + file + ": " + TTF_GetError());
        fontFile.failed = true;
        return nullptr;
    }
    return fonts_.Insert(key, OpenFont{fontFile.bytes, std::move(font)}, 1).font.get();
}

const SdlTextCache::Rendered* SdlTextCache::Get(const engine::TextDraw& text) {
    if (text.text.empty() || text.font.empty()) return nullptr;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(text.pixelSize)), 1, kLargestFontPixels);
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
    if (const Rendered* found = textures_.Find(key_)) return found->texture ? found : nullptr;

    _TTF_Font* font = Font(text.font, pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, align);
    Rendered rendered;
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
