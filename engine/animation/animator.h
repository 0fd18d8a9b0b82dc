#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode {
    Normal,   ///< game time: slows with the time scale, stands still at 0
    Unscaled, ///< real time: menus and pause screens keep moving while the game is frozen
};

/// Plays an AnimatorController on its object: advances the current state's clip in the animation
/// phase, poses the tracked objects and tells every component of this object about the event marks
/// passed. A state started in a frame (by Play, a trigger, or the object being made) shows its first
/// pose and fires its marks at 0 in that frame and counts time from the next one.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    /// 1 plays at the clip's pace, 2 twice as fast, 0 holds the pose. Play only runs forwards.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void Awake() override;

    /// Starts the state from its beginning, also when it is the current one.
    void Play(const std::string& stateName);
    /// Stays set until a transition takes it or it is reset.
    void SetTrigger(const std::string& triggerName);
    void ResetTrigger(const std::string& triggerName);
    bool IsTriggerSet(const std::string& triggerName) const;

    /// Empty before the animator has a controller with a usable default state.
    const std::string& currentState() const;
    bool IsInState(const std::string& stateName) const;
    /// Play time of the current state in clip lengths: 0.5 halfway through, 2.25 in the third loop;
    /// a clip that does not loop stops at 1.
    float normalizedTime() const;

    /// The animation phase's work for this animator; AnimationSystem calls it once a frame.
    void Step();

private:
    bool HasValidState() const;
    bool EnsureState();
    void EnterState(int index);
    void TakeTransition();
    void Advance(double seconds, std::vector<std::string>& fired);
    void ApplyPose() const;
    GameObject* ResolveTarget(const std::string& path) const;
    /// Static on purpose: a handler may end this animator (a screen load), so nothing of it is touched.
    static void Deliver(const ObjectHandle& self, const std::vector<std::string>& fired);

    const AnimatorController* stateOwner_ = nullptr; // the controller state_ indexes into
    int state_ = -1;
    double stateTime_ = 0.0;
    bool freshState_ = false; // not yet stepped: its marks at 0 are still due
    long enteredFrame_ = -1;
    std::vector<std::string> triggers_;
    bool registered_ = false;
};

} // namespace engine
