#pragma once

#include "engine/core/component.h"

#include <string>

/// A points or coins popup that floats up from where it was earned and removes itself when its
/// animation has played.
class ComboBonus : public engine::Component {
public:
    static constexpr const char* kHideEvent = "HideComboBonus";
    /// Marks the moment the popup starts to fade, so the fade lines up with the animation's end.
    static constexpr const char* kFadeEvent = "FadeComboBonus";

    /// Canvas units per second upwards.
    int speed = 20;

    void Update() override;
    void OnAnimationEvent(const std::string& eventName) override;
    void HideComboBonus();
};
