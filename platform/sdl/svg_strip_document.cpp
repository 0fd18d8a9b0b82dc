#include "platform/sdl/svg_strip_document.h"

#include "platform/sdl/svg_root_attributes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

std::optional<std::string> Attribute(const std::string& tag, const char* name) { return SvgRootAttribute(tag, name); }

/// A length in pixels as the document states it: a number, "px" or nothing after it.
std::optional<float> Pixels(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    float value = 0.0f;
    char unit[4] = {};
    const int read = std::sscanf(text->c_str(), "%f%3s", &value, unit);
    if (read < 1 || value <= 0.0f || (read == 2 && std::string(unit) != "px")) return std::nullopt;
    return value;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

} // namespace

std::optional<std::string> SvgStripDocument(const std::string& svg, int width, int height, int left, int columns) {
    if (width <= 0 || height <= 0 || left < 0 || columns <= 0 || left + columns > width) return std::nullopt;
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    const std::size_t end = svg.find('>', start);
    const std::size_t close = svg.rfind("</svg>");
    if (end == std::string::npos || svg[end - 1] == '/' || close == std::string::npos || close < end) return std::nullopt;
    const std::string root = svg.substr(start, end - start);
    const std::optional<std::string> box = Attribute(root, "viewBox");
    if (!box) return std::nullopt;
    std::string numbers = *box;
    for (char& c : numbers) {
        if (c == ',') c = ' ';
    }
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    char rest = 0;
    if (std::sscanf(numbers.c_str(), "%lf %lf %lf %lf %c", &x, &y, &w, &h, &rest) != 4 || w <= 0.0 || h <= 0.0) {
        return std::nullopt;
    }
    if (Attribute(root, "preserveAspectRatio") == "none") {
        // Told to fill: only at the size it was told.
        if (Attribute(root, "width") != std::to_string(width) || Attribute(root, "height") != std::to_string(height)) {
            return std::nullopt;
        }
    } else {
        // Its own size, scaled as a whole to fit inside the size asked for: the same as filling it
        // when that fit is the very size asked for (computed as the rasteriser computes it) and the
        // viewBox has the document's proportions, so that nothing is centred in a margin.
        const std::optional<float> ownWidth = Pixels(Attribute(root, "width"));
        const std::optional<float> ownHeight = Pixels(Attribute(root, "height"));
        if (!ownWidth || !ownHeight) return std::nullopt;
        const float scale = std::min(static_cast<float>(width) / *ownWidth, static_cast<float>(height) / *ownHeight);
        if (static_cast<int>(std::ceil(*ownWidth * scale)) != width ||
            static_cast<int>(std::ceil(*ownHeight * scale)) != height ||
            std::abs(w / h - static_cast<double>(*ownWidth) / *ownHeight) > 1e-6 * (w / h)) {
            return std::nullopt;
        }
    }
    const std::string others = WithoutSvgRootAttributes(root.substr(4), {"width", "height", "viewBox", "preserveAspectRatio"});
    const double unitsPerColumn = w / width;
    // The strip's viewBox starts where the whole one does and the drawing moves left under it.
    std::string strip = svg.substr(0, start);
    strip += "<svg width=\"" + std::to_string(columns) + "\" height=\"" + std::to_string(height) +
             "\" preserveAspectRatio=\"none\" viewBox=\"" + Number(x) + " " + Number(y) + " " +
             Number(unitsPerColumn * columns) + " " + Number(h) + "\"" + others + ">";
    strip += "<g transform=\"translate(" + Number(-unitsPerColumn * left) + " 0)\">";
    strip += svg.substr(end + 1, close - end - 1);
    strip += "</g>";
    strip += svg.substr(close);
    return strip;
}

} // namespace platform
