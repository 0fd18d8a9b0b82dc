#pragma once

#include "platform/sdl/sdl_handles.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AssetReader;
}

namespace platform {

/// Fonts at the pixel sizes asked for, read once per file from the assets. Drawing and measuring
/// both go through one of these, so that a text measures as wide as it is drawn.
///
/// A label fitted to its box asks for many sizes, and an open font costs a few hundred kilobytes
/// (the shaper's copies of the font's tables, the rasteriser's face, a glyph cache). So only a few
/// stay open: a size not among them takes over the open font of the same file used longest ago,
/// which changes size far faster than a font opens.
class SdlFontSet {
public:
    SdlFontSet(const engine::AssetReader& assets, std::size_t maxOpenFonts);
    ~SdlFontSet();

    /// The font at an em height in pixels (clamped to what a screen can show); null when the file
    /// is missing or unusable, with one warning per file. Valid until the next call.
    _TTF_Font* Font(const std::string& file, int pixelSize);

    /// The pixel size a request ends up at.
    static int ClampedSize(int pixelSize);

    std::size_t openFonts() const { return open_.size(); }

private:
    struct FontFile {
        bool failed = false;
        std::shared_ptr<const std::string> bytes;
    };
    struct OpenFont {
        std::string file;
        int pixelSize = 0;
        std::uint64_t lastUse = 0;
        // Declared before the font: SDL_ttf reads the bytes for as long as the font is open.
        std::shared_ptr<const std::string> bytes;
        SdlFontPtr font;
    };

    const engine::AssetReader& assets_;
    std::size_t maxOpen_;
    std::unordered_map<std::string, FontFile> files_;
    std::vector<OpenFont> open_;
    std::uint64_t uses_ = 0;
};

} // namespace platform
