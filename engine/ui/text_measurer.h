#pragma once

#include "engine/math/vector2.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How wide and tall text comes out in a font, measured exactly as the platform draws it, so that
/// a label is laid out the same in a window, in a browser and in a headless test.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// Pixels of one line of UTF-8 text at a font's em height in pixels: across, and down from
    /// its highest accent to its deepest descender (taller than the font's line for some accents).
    /// Zero across when the font cannot be read.
    virtual Vector2 LineSize(const std::string& font, int pixelSize, std::string_view line) = 0;
    /// Pixels from one line's top to the next one's.
    virtual float LineSkip(const std::string& font, int pixelSize) = 0;

    /// A block of lines as drawn: as wide as its widest line; every line but the last takes a line
    /// skip, and the last one the height of the tallest.
    Vector2 BlockSize(const std::string& font, int pixelSize, const std::vector<std::string>& lines) {
        if (lines.empty()) return {};
        Vector2 block;
        float tallest = 0.0f;
        for (const std::string& line : lines) {
            const Vector2 size = LineSize(font, pixelSize, line);
            block.x = std::max(block.x, size.x);
            tallest = std::max(tallest, size.y);
        }
        block.y = LineSkip(font, pixelSize) * static_cast<float>(lines.size() - 1) + tallest;
        return block;
    }
};

} // namespace engine
