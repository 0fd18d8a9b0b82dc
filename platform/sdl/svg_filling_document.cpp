/*
 * Rewrites only the root tag of an SVG text, putting the new size in front of the attributes it
 * keeps; a text without a complete root tag comes back unchanged.
 */
#include "platform/sdl/svg_filling_document.h"

#include "platform/sdl/svg_root_attributes.h"

namespace platform {

std::string SvgFillingDocument(const std::string& source, float naturalWidth, float naturalHeight, int width, int height) {
    const std::size_t start = source.find("<svg");
    if (start == std::string::npos) return source;
    const std::size_t end = source.find('>', start);
    if (end == std::string::npos) return source;
    std::string head = source.substr(start + 4, end - start - 4);
    head = WithoutSvgRootAttributes(head, {"width", "height", "preserveAspectRatio"});
    std::string root = "<svg width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                       "\" preserveAspectRatio=\"none\"";
    // Without a viewBox the drawing would keep its own units and not scale to the new width and
    // height.
    if (head.find("viewBox") == std::string::npos) {
        root += " viewBox=\"0 0 " + std::to_string(naturalWidth) + " " + std::to_string(naturalHeight) + "\"";
    }
    return source.substr(0, start) + root + head + source.substr(end);
}

} // namespace platform
