#pragma once

namespace engine {

class Component;
class DrawList;
class Input;

/// A subsystem of the runtime (physics, canvas, animation ...), created on first use and called
/// at its places in the frame. Lower order values run first within a phase.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual int Order() const { return 100; }
    /// After input is read: UI buttons claim touches, colliders get their taps.
    virtual void OnInput(Input& /*input*/) {}
    /// One fixed physics step, in game seconds.
    virtual void OnFixedStep(float /*dt*/) {}
    /// After LateUpdate: animators, particles, tweens.
    virtual void OnAnimationStep() {}
    virtual void OnDraw(DrawList& /*list*/) {}
    /// The component's object is being removed at the end of the frame: forget every pointer to it.
    virtual void OnComponentRemoved(Component* /*component*/) {}
};

} // namespace engine
