#pragma once

#include "engine/core/component.h"

/// Lowers the sky picture slowly during play, so that a long game ends under a darker part of it.
class SkyController : public engine::Component {
public:
    /// Set when play starts.
    bool scrollBackground = false;

    /// World units per second.
    static constexpr float kSpeed = 0.1f;
    /// The sky stops once its position is this far below the view, in view heights.
    static constexpr float kLowestViewportY = -1.05f;

    void Update() override;
};
