#include "platform/sdl/sdl_text_measurer.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

namespace {
// A fit tries many sizes per label; the font set changes the size of an open font rather than opening more.
constexpr std::size_t kOpenFonts = 4;
} // namespace

SdlTextMeasurer::FontLibrary::FontLibrary() {
    // SDL_ttf counts its starts, so this sits happily beside the drawing side's own.
    started = TTF_Init() == 0;
    if (!started) engine::Log::Warning(std::string("text cannot be measured: ") + TTF_GetError());
}

SdlTextMeasurer::FontLibrary::~FontLibrary() {
    if (started) TTF_Quit();
}

SdlTextMeasurer::SdlTextMeasurer(const engine::AssetReader& assets) : fonts_(assets, kOpenFonts) {}

engine::Vector2 SdlTextMeasurer::LineSize(const std::string& font, int pixelSize, std::string_view line) {
    _TTF_Font* opened = library_.started ? fonts_.Font(font, pixelSize) : nullptr;
    if (!opened) return {};
    // An empty line still takes the font's height in a block, as the drawing side lays it out.
    if (line.empty()) return {0.0f, static_cast<float>(TTF_FontHeight(opened))};
    line_.assign(line); // SDL_ttf wants the end marked
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(opened, line_.c_str(), &width, &height) != 0) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

float SdlTextMeasurer::LineSkip(const std::string& font, int pixelSize) {
    _TTF_Font* opened = library_.started ? fonts_.Font(font, pixelSize) : nullptr;
    return opened ? static_cast<float>(TTF_FontLineSkip(opened)) : 0.0f;
}

} // namespace platform
