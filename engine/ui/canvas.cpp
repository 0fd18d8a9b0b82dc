/*
 * Registers the canvas with the canvas system on waking, and works out its scale, and from that
 * its size in canvas units, from the current screen on each call.
 */
#include "engine/ui/canvas.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::Awake() { runtime().System<CanvasSystem>().Add(this); }

float Canvas::scaleFactor() const {
    const Runtime& rt = runtime();
    const float width = static_cast<float>(rt.screenWidth());
    const float height = static_cast<float>(rt.screenHeight());
    // A missing dimension gives 1, which also keeps size() from dividing by zero.
    if (width <= 0.0f || height <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // The ends skip the logarithms so that layouts at exactly one ratio land on whole pixels.
    if (match <= 0.0f) return width / referenceResolution.x;
    if (match >= 1.0f) return height / referenceResolution.y;
    // A 2160 x 960 screen with a 1080 x 1920 reference gives logs 1 and -1, so match 0.5 yields
    // exp2(0) = 1.
    const float byWidth = std::log2(width / referenceResolution.x);
    const float byHeight = std::log2(height / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vector2 Canvas::size() const {
    const Runtime& rt = runtime();
    const float s = scaleFactor();
    return {static_cast<float>(rt.screenWidth()) / s, static_cast<float>(rt.screenHeight()) / s};
}

} // namespace engine
