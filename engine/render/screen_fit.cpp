#include "engine/render/screen_fit.h"

#include <cmath>

namespace engine {

Rect ScreenFit::PlayArea(int surfaceWidth, int surfaceHeight, float widestAspect) {
    const Rect whole{0.0f, 0.0f, static_cast<float>(surfaceWidth), static_cast<float>(surfaceHeight)};
    if (widestAspect <= 0.0f || surfaceWidth <= 0 || surfaceHeight <= 0) return whole;
    // Whole pixels, so that a 1080 x 1920 layout keeps landing on the same pixels inside the area.
    const long width = std::lround(static_cast<double>(surfaceHeight) * widestAspect);
    if (width >= surfaceWidth) return whole;
    const long left = (surfaceWidth - width) / 2;
    return {static_cast<float>(left), 0.0f, static_cast<float>(width), static_cast<float>(surfaceHeight)};
}

} // namespace engine
