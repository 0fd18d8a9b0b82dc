#include "engine/ui/text_fitter.h"

#include "engine/ui/text_measurer.h"

#include <algorithm>

namespace engine {

namespace {
// Boxes come from float layouts; a line that measures a hair over must not drop a whole size.
constexpr float kSlack = 0.01f;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}
} // namespace

std::string FittedText::JoinedLines() const {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += lines[i];
    }
    return joined;
}

void TextFitter::BreakParagraph(const Request& request, int pixelSize, const std::string& paragraph,
                                FittedText& out) const {
    if (!request.wrap) {
        out.lines.push_back(paragraph);
        return;
    }
    std::string line;
    for (const std::string& word : Split(paragraph, ' ')) {
        if (word.empty()) continue; // runs of spaces collapse where a line may break
        if (line.empty()) {
            line = word;
            continue;
        }
        const std::string longer = line + ' ' + word;
        if (measurer_.LineSize(request.font, pixelSize, longer).x <= request.box.x + kSlack) {
            line = longer;
        } else {
            out.lines.push_back(std::move(line));
            line = word;
        }
    }
    out.lines.push_back(std::move(line));
}

FittedText TextFitter::LayOut(const Request& request, int pixelSize) const {
    FittedText out;
    out.pixelSize = pixelSize;
    for (const std::string& paragraph : Split(request.text, '\n')) BreakParagraph(request, pixelSize, paragraph, out);
    out.size = measurer_.BlockSize(request.font, pixelSize, out.lines);
    out.fits = out.size.x <= request.box.x + kSlack && out.size.y <= request.box.y + kSlack;
    return out;
}

FittedText TextFitter::Fit(const Request& request) const {
    const int largest = std::max(1, request.largestPixelSize);
    const int smallest = std::clamp(request.smallestPixelSize, 1, largest);
    FittedText best = LayOut(request, largest);
    if (best.fits || smallest == largest) return best;
    FittedText small = LayOut(request, smallest);
    if (!small.fits) return small;
    // Fitting grows with size one way only, near enough: halve the gap between a size that fits and
    // one that does not, and keep the larger that fits.
    int fitting = smallest;
    int overflowing = largest;
    best = std::move(small);
    while (overflowing - fitting > 1) {
        const int middle = fitting + (overflowing - fitting) / 2;
        FittedText tried = LayOut(request, middle);
        if (tried.fits) {
            fitting = middle;
            best = std::move(tried);
        } else {
            overflowing = middle;
        }
    }
    return best;
}

} // namespace engine
