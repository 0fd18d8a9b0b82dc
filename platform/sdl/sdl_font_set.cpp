/*
 * Serves fonts from a short list of open ones, trying the cheapest way first: an exact match of
 * file and size, then resizing an open font of the same file once the list is full, then opening
 * another. File bytes are kept per file and shared with the open fonts, and a growing use counter
 * tells which font has rested longest.
 */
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
    : assets_(assets), maxOpen_(std::max<std::size_t>(maxOpenFonts, 1)) {}

SdlFontSet::~SdlFontSet() = default;

int SdlFontSet::ClampedSize(int pixelSize) { return std::clamp(pixelSize, 1, kLargestFontPixels); }

_TTF_Font* SdlFontSet::Font(const std::string& file, int pixelSize) {
    pixelSize = ClampedSize(pixelSize);
    // The first request creates the entry, so a failure is remembered and later calls neither read
    // nor warn again.
    FontFile& fontFile = files_[file];
    if (fontFile.failed) return nullptr;
    OpenFont* oldestOfFile = nullptr;
    for (OpenFont& open : open_) {
        if (open.file != file) continue;
        if (open.pixelSize == pixelSize) {
            open.lastUse = ++uses_;
            return open.font.get();
        }
        if (!oldestOfFile || open.lastUse < oldestOfFile->lastUse) oldestOfFile = &open;
    }
    // At SDL_ttf's 72 dpi a point is a pixel, so the size asked for is the em height on screen.
    if (open_.size() >= maxOpen_ && oldestOfFile && TTF_SetFontSize(oldestOfFile->font.get(), pixelSize) == 0) {
        oldestOfFile->pixelSize = pixelSize;
        oldestOfFile->lastUse = ++uses_;
        return oldestOfFile->font.get();
    }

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
    // The stream reads the bytes in place, without a copy; the 1 below makes SDL_ttf close it,
    // even when opening fails.
    SDL_RWops* stream = SDL_RWFromConstMem(fontFile.bytes->data(), static_cast<int>(fontFile.bytes->size()));
    SdlFontPtr font(TTF_OpenFontRW(stream, 1, pixelSize));
    if (!font) {
        engine::Log::Warning("font not usable: " + file + ": " + TTF_GetError());
        fontFile.failed = true;
        return nullptr;
    }
    // Reached with a full list when this file has no open font or its resize failed. With room for
    // two, A used at 1 and B at 2, asking for A at a new size resizes A and marks it 3; asking for
    // C then drops B.
    if (open_.size() >= maxOpen_) {
        const auto oldest = std::min_element(open_.begin(), open_.end(),
                                             [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; });
        open_.erase(oldest);
    }
    open_.push_back(OpenFont{file, pixelSize, ++uses_, fontFile.bytes, std::move(font)});
    return open_.back().font.get();
}

} // namespace platform
