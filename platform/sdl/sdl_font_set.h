#pragma once

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_handles.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class AssetReader;
}

namespace platform {

/// Fonts opened at the pixel sizes asked for, read once per file from the assets. Drawing and
/// measuring both go through one of these, so that a text measures as wide as it is drawn.
class SdlFontSet {
public:
    SdlFontSet(const engine::AssetReader& assets, std::size_t maxOpenFonts);

    /// The font at an em height in pixels (clamped to what a screen can show); null when the file
    /// is missing or unusable, with one warning per file. Valid until the next call.
    _TTF_Font* Font(const std::string& file, int pixelSize);

    /// The pixel size a request ends up at.
    static int ClampedSize(int pixelSize);

private:
    struct FontFile {
        bool failed = false;
        std::shared_ptr<const std::string> bytes;
    };
    struct OpenFont {
        // Declared before the font: SDL_ttf reads the bytes for as long as the font is open.
        std::shared_ptr<const std::string> bytes;
        SdlFontPtr font;
    };

    const engine::AssetReader& assets_;
    std::unordered_map<std::string, FontFile> files_;
    LruCache<std::string, OpenFont> open_;
    std::string key_;
};

} // namespace platform
