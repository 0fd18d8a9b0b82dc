#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

#include <functional>

namespace engine {

/// Calls onClick when a finger that went down on it comes up still over it. Its hit area is its
/// element's rectangle; pictures and labels below it in the hierarchy pass their touches up to it.
class UIButton : public Component {
public:
    enum class Transition { None, Scale };

    bool interactable = true;
    std::function<void()> onClick;
    /// Scale shrinks the button (and its children) about its pivot while a finger holds it.
    Transition transition = Transition::Scale;
    float pressedScale = 0.92f;
    /// Multiplies the button and everything under it while it cannot be pressed.
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.75f};

    void Awake() override;

    /// A finger that went down on it is on it now.
    bool held() const { return held_; }
    /// Whether a touch would press it: active, enabled, interactable, and no canvas group above
    /// turns interaction off.
    bool IsInteractable() const;

private:
    friend class CanvasSystem;
    bool held_ = false;
};

} // namespace engine
