#include "engine/ui/canvas_group.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas_system.h"

#include <algorithm>

namespace engine {

void CanvasGroup::Awake() { runtime().System<CanvasSystem>().Add(this); }

void CanvasGroup::FadeTo(float target, float seconds, bool unscaled, std::function<void()> onComplete) {
    if (seconds <= 0.0f) {
        fade_.reset();
        alpha = target;
        if (onComplete) onComplete();
        return;
    }
    const GameTime& clock = time();
    fade_ = Fade{alpha, target, seconds, unscaled ? clock.unscaledTime : clock.time, unscaled, std::move(onComplete)};
}

void CanvasGroup::StepFade() {
    if (!fade_) return;
    const GameTime& clock = time();
    const double now = fade_->unscaled ? clock.unscaledTime : clock.time;
    const double elapsed = std::max(0.0, now - fade_->start);
    // Frame steps are floats summed into a double: allow their rounding so that a fade of 0.5 s
    // ends on the 30th frame at 60 per second rather than the 31st.
    if (elapsed + 1e-5 < fade_->seconds) {
        alpha = fade_->from + (fade_->to - fade_->from) * static_cast<float>(elapsed / fade_->seconds);
        return;
    }
    alpha = fade_->to;
    // The callback may start the next fade on this very group.
    auto done = std::move(fade_->onComplete);
    fade_.reset();
    if (done) done();
}

CanvasGroup::State CanvasGroup::Apply(State state) const {
    if (!enabled) return state;
    state.alpha *= std::clamp(alpha, 0.0f, 1.0f);
    state.interactable = state.interactable && interactable;
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
    return state;
}

CanvasGroup::State CanvasGroup::Combined(const GameObject& object) {
    State state;
    for (const Transform* t = &object.transform; t; t = t->parent()) {
        if (const auto* g = t->gameObject().GetComponent<CanvasGroup>()) state = g->Apply(state);
    }
    return state;
}

} // namespace engine
