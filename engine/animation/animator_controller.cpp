/*
 * Fills the state and transition lists through chainable calls; names are matched only on lookup,
 * so a transition may be added before the states it names.
 */
#include "engine/animation/animator_controller.h"

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 std::string nextState) {
    // Has to copy the name before the push_back below moves it away.
    if (defaultState_.empty()) defaultState_ = name;
    states_.push_back({std::move(name), std::move(clip), std::move(nextState)});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string trigger, std::string to) {
    transitions_.push_back({{}, std::move(trigger), std::move(to)});
    return *this;
}

int AnimatorController::StateIndex(const std::string& name) const {
    // Scans in the order added, so of two states with the same name the first is found.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Looked up afresh on each call, so SetDefaultState may name a state added later; -1 until then.
int AnimatorController::DefaultStateIndex() const { return StateIndex(defaultState_); }

} // namespace engine
