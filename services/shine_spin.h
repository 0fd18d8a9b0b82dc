#pragma once

#include "engine/core/component.h"

/// Turns its picture clockwise, for the rays behind badges and prizes.
class ShineSpin : public engine::Component {
public:
    /// Degrees per second; negative is clockwise.
    static constexpr float kDegreesPerSecond = -100.0f;

    void Update() override;
};
