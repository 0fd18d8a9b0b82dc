#pragma once

#include "engine/math/rect.h"

namespace engine {

/// Where the game's screen lies on the device's drawing surface. A surface up to the widest shape
/// the game is laid out for is the game's screen; a wider one (a tablet, a desktop window on its
/// side) gets an upright play area of that shape in its middle, the backdrop drawn on both sides.
/// Deciding it here, once, means every screen, camera, canvas and touch follows without code of its own.
class ScreenFit {
public:
    /// widestAspect: width over height; 0 or less fills any surface.
    static Rect PlayArea(int surfaceWidth, int surfaceHeight, float widestAspect);
};

} // namespace engine
