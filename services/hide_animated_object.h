#pragma once

#include "engine/core/component.h"

#include <string>

/// Lets an animation switch its own piece off when it has played: the clip's closing event is
/// named after the method.
class HideAnimatedObject : public engine::Component {
public:
    static constexpr const char* kHideEvent = "HideObject";

    void HideObject();
    void OnAnimationEvent(const std::string& eventName) override;
};
