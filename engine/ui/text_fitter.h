#pragma once

#include "engine/math/vector2.h"

#include <string>
#include <vector>

namespace engine {

class TextMeasurer;

/// A label's text laid out in its box: the size it is drawn at and its lines.
struct FittedText {
    int pixelSize = 0;
    std::vector<std::string> lines;
    /// Pixels of the block of lines: the widest line across, every line down.
    Vector2 size;
    /// False when even the smallest size overflows the box; the text is then laid out at that size.
    bool fits = true;

    /// The lines joined by line breaks, as the draw list carries them.
    std::string JoinedLines() const;
};

/// Best fit, as label layout in games usually goes: the largest size between a largest and a
/// smallest one at which the text fits its box, breaking lines only at spaces. A word never breaks:
/// one too wide for the box makes the whole text smaller instead. Line breaks in the text are kept.
class TextFitter {
public:
    struct Request {
        std::string text;
        std::string font;
        /// Pixels of the box the text must stay inside.
        Vector2 box;
        int largestPixelSize = 32;
        int smallestPixelSize = 16;
        /// Off, each paragraph stays on one line and only shrinking makes it fit.
        bool wrap = true;
    };

    explicit TextFitter(TextMeasurer& measurer) : measurer_(measurer) {}

    FittedText Fit(const Request& request) const;

private:
    /// The text at one size; fits tells whether it stays inside the box.
    FittedText LayOut(const Request& request, int pixelSize) const;
    void BreakParagraph(const Request& request, int pixelSize, const std::string& paragraph, FittedText& out) const;

    TextMeasurer& measurer_;
};

} // namespace engine
