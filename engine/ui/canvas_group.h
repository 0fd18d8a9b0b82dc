#pragma once

#include "engine/core/component.h"

#include <functional>
#include <optional>

namespace engine {

/// Fades, disables or lets touches through a whole branch of the UI at once.
class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of every element from this object down (and of nested groups).
    float alpha = 1.0f;
    /// False makes every button below unpressable.
    bool interactable = true;
    /// False lets touches pass through the branch to whatever is below it.
    bool blocksRaycasts = true;

    /// What the groups of a branch add up to.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    void Awake() override;

    /// Moves alpha linearly to the target over the seconds, on game time or, with unscaled, on real
    /// time (menus fade while the game is frozen). onComplete runs once the target is reached. A new
    /// fade replaces a running one, whose callback is dropped. Zero seconds sets the alpha at once.
    void FadeTo(float target, float seconds, bool unscaled = false, std::function<void()> onComplete = {});
    void StopFade() { fade_.reset(); }
    bool fading() const { return fade_.has_value(); }

    State Apply(State state) const;
    /// The groups from the object up to the top of the hierarchy, disabled ones left out.
    static State Combined(const GameObject& object);

private:
    friend class CanvasSystem;
    /// Brings alpha to the clock's current time; the canvas system calls it in the animation step.
    void StepFade();

    struct Fade {
        float from = 1.0f;
        float to = 1.0f;
        float seconds = 0.0f;
        double start = 0.0;
        bool unscaled = false;
        std::function<void()> onComplete;
    };
    std::optional<Fade> fade_;
};

} // namespace engine
