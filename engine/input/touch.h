#pragma once

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen as game code sees it in a frame.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels with the origin at the bottom-left of the screen.
    Vector2 position;
    /// Movement since the last frame, in pixels.
    Vector2 deltaPosition;
};

} // namespace engine
