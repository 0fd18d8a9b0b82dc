#pragma once

#include "engine/core/component.h"

#include <string>

/// The slow-motion clock: a blue vignette over the field and a stopwatch in its upper-left
/// corner whose hand crawls round while time runs at half speed. Its animation ends with the slow
/// motion and removes the clock.
class SlowmoClock : public engine::Component {
public:
    /// The clock animation's closing event.
    static constexpr const char* kDestroyEvent = "DestroySlowmoclock";

    /// The vignette, a child of the clock, stretched over the screen.
    engine::ObjectHandle overlay;
    /// The stopwatch, a child of the clock, placed in the field's upper-left corner.
    engine::ObjectHandle watch;

    void Start() override;
    void OnAnimationEvent(const std::string& eventName) override;

    void DestroySlowmoclock();
};
