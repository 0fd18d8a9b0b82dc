#pragma once

#include "engine/ui/text_measurer.h"
#include "platform/sdl/sdl_font_set.h"

#include <string>

namespace platform {

/// Measures text with the fonts the game ships, through the same library that draws it: a window,
/// a browser page and a headless run (which draws nothing) lay every label out alike. Needs no
/// display; starts the font library itself for as long as it lives.
class SdlTextMeasurer : public engine::TextMeasurer {
public:
    /// The assets must outlive the measurer.
    explicit SdlTextMeasurer(const engine::AssetReader& assets);
    SdlTextMeasurer(const SdlTextMeasurer&) = delete;
    SdlTextMeasurer& operator=(const SdlTextMeasurer&) = delete;

    engine::Vector2 LineSize(const std::string& font, int pixelSize, std::string_view line) override;
    float LineSkip(const std::string& font, int pixelSize) override;

private:
    /// Declared before the fonts: they close before the library stops.
    struct FontLibrary {
        bool started = false;
        FontLibrary();
        ~FontLibrary();
        FontLibrary(const FontLibrary&) = delete;
        FontLibrary& operator=(const FontLibrary&) = delete;
    };
    FontLibrary library_;
    SdlFontSet fonts_;
    std::string line_;
};

} // namespace platform
