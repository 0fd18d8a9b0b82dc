#pragma once

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_font_set.h"
#include "platform/sdl/sdl_handles.h"

#include <cstddef>
#include <string>

namespace engine {
class AssetReader;
struct TextDraw;
} // namespace engine

namespace platform {

/// Fonts and rendered lines of text for one renderer. Text is rendered white and coloured when drawn,
/// so that a fading or blinking label keeps its texture.
class SdlTextCache {
public:
    struct Limits {
        std::size_t maxTextures = 256;
        std::size_t maxTextureBytes = std::size_t{64} << 20;
        std::size_t maxFonts = 8;
    };
    struct Rendered {
        SdlTexturePtr texture; ///< null when the text renders to nothing (empty, only line breaks)
        int width = 0;
        int height = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, const engine::AssetReader& assets, Limits limits);
    SdlTextCache(SDL_Renderer* renderer, const engine::AssetReader& assets)
        : SdlTextCache(renderer, assets, Limits{}) {}

    /// The text laid out as the draw asks (wrapped to its rectangle's width when wrap is on, lines
    /// aligned by its horizontal alignment); null when there is nothing to draw or the font is
    /// missing (one warning per font file). Valid until the next call.
    const Rendered* Get(const engine::TextDraw& text);

    std::size_t textureCount() const { return textures_.size(); }

private:
    SDL_Renderer* renderer_;
    SdlFontSet fonts_;
    LruCache<std::string, Rendered> textures_;
    std::string key_;
};

} // namespace platform
