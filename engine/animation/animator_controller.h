#pragma once

#include "engine/animation/animation_clip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A state of an animator: the clip it plays and, for a clip that does not loop, where play goes
/// when the clip has ended (stays on the last pose when empty).
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::string nextState;
};

/// A move to another state when a trigger is set. An empty `from` means from any state.
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

/// The states and transitions an Animator plays. Shared between the animators of a template: it holds
/// no play state of its own.
class AnimatorController {
public:
    /// The first state added is the default one until SetDefaultState says otherwise.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, std::string nextState = {});
    AnimatorController& SetDefaultState(std::string name);
    AnimatorController& AddTransition(std::string from, std::string trigger, std::string to);
    AnimatorController& AddAnyStateTransition(std::string trigger, std::string to);

    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    /// -1 when there is no such state.
    int StateIndex(const std::string& name) const;
    int DefaultStateIndex() const;

    /// The transition a set trigger takes from `state`, or null. The state's own transitions are
    /// looked at before the any-state ones, each kind in the order added.
    template <class IsSet>
    const AnimatorTransition* FindTransition(const std::string& state, IsSet isSet) const {
        for (const AnimatorTransition& t : transitions_) {
            if (!t.from.empty() && t.from == state && isSet(t.trigger)) return &t;
        }
        for (const AnimatorTransition& t : transitions_) {
            if (t.from.empty() && isSet(t.trigger)) return &t;
        }
        return nullptr;
    }

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

} // namespace engine
