#pragma once

#include "engine/core/game_object.h"
#include "engine/routines/routine.h"

#include <string>

namespace engine {

class Collider;
class Runtime;
struct GameTime;
class Input;
class Random;

/// Behaviour attached to a GameObject. The runtime calls the hooks; every hook is optional.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Disabled components get no Start, Update or LateUpdate; contacts and taps still reach them.
    bool enabled = true;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform; }
    Runtime& runtime() const { return owner_->runtime(); }
    const GameTime& time() const;
    const Input& input() const;
    Random& random() const;

    /// Once, when the object is made (after the template or screen builder has set the fields).
    virtual void Awake() {}
    /// Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    /// After every component's Update and the routines of the frame.
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A touch began and ended on this object's collider.
    virtual void OnTapped() {}
    /// An animator of this object reached an event mark.
    virtual void OnAnimationEvent(const std::string& /*eventName*/) {}
    virtual void OnDestroy() {}
    /// The application goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Runs the routine at once up to its first wait; it ends with this component. While the object is
    /// inactive the routine is paused and goes on when the object is active again (RoutineScheduler).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    std::uint64_t creationIndex_ = 0;
};

} // namespace engine
