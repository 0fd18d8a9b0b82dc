#include "platform/sdl/sdl_font_set.h"

#include "engine/core/log.h"
#include "engine/resources/asset_reader.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace platform {

namespace {
// Beyond this a glyph is larger than any phone screen; clamping keeps FreeType's caches sane.
constexpr int kLargestFontPixels = 1024;
} // namespace

SdlFontSet::SdlFontSet(const engine::AssetReader& assets, std::size_t maxOpenFonts)
    : assets_(assets), open_(maxOpenFonts, static_cast<std::size_t>(-1)) {}

int SdlFontSet::ClampedSize(int pixelSize) { return std::clamp(pixelSize, 1, kLargestFontPixels); }

_TTF_Font* SdlFontSet::Font(const std::string& file, int pixelSize) {
    pixelSize = ClampedSize(pixelSize);
    FontFile& fontFile = files_[file];
    if (fontFile.failed) return nullptr;
    key_.clear();
    key_ += file;
    key_ += '\n';
    key_ += std::to_string(pixelSize);
    if (OpenFont* open = open_.Find(key_)) return open->font.get();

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
    return open_.Insert(key_, OpenFont{fontFile.bytes, std::move(font)}, 1).font.get();
}

} // namespace platform
