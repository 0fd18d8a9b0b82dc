#pragma once

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_font_set.h"
#include "platform/sdl/sdl_handles.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class AssetReader;
struct TextDraw;
} // namespace engine

namespace platform {

/// Fonts and rendered lines of text for one renderer. Text is rendered white and coloured when drawn,
/// so that a fading or blinking label keeps its texture.
///
/// A text not drawn for a while is dropped: a game draws a new score, a new combo, a new countdown
/// every few moments and never the old ones again, and those would otherwise pile up to the budget.
class SdlTextCache {
public:
    struct Limits {
        std::size_t maxTextures = 256;
        std::size_t maxTextureBytes = std::size_t{64} << 20;
        std::size_t maxFonts = 8;
        /// Texts not drawn for this long go; a screen drawn again later renders them again.
        std::uint64_t unusedMs = 3000;
        /// Milliseconds on a steady clock; SDL's when empty.
        std::function<std::uint64_t()> clock;
    };
    struct Rendered {
        SdlTexturePtr texture; ///< null when the text renders to nothing (empty, only line breaks)
        int width = 0;
        int height = 0;
        std::uint64_t drawnAt = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, const engine::AssetReader& assets, Limits limits);
    SdlTextCache(SDL_Renderer* renderer, const engine::AssetReader& assets)
        : SdlTextCache(renderer, assets, Limits{}) {}

    /// The text laid out as the draw asks (wrapped to its rectangle's width when wrap is on, lines
    /// aligned by its horizontal alignment); null when there is nothing to draw or the font is
    /// missing (one warning per font file). Valid until the next call.
    const Rendered* Get(const engine::TextDraw& text);

    std::size_t textureCount() const { return textures_.size(); }
    std::size_t textureBytes() const { return textures_.bytes(); }

private:
    void DropUnused(std::uint64_t now);

    SDL_Renderer* renderer_;
    std::uint64_t unusedMs_;
    std::function<std::uint64_t()> clock_;
    std::uint64_t lastSweep_ = 0;
    SdlFontSet fonts_;
    LruCache<std::string, Rendered> textures_;
    std::string key_;
};

} // namespace platform
