#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType {
    /// Falls, collides and is pushed; its pose is written back to the transform after each step.
    Dynamic,
    /// Follows its transform (and its own velocity, if given one); pushes dynamic bodies aside,
    /// passes through static and other kinematic ones, and still meets their triggers.
    Kinematic,
    /// Stays where its transform puts it, like a collider without a rigidbody.
    Static,
};

enum class ForceMode {
    /// Newtons, acting through the next step.
    Force,
    /// Newton-seconds, changing the velocity at once.
    Impulse,
};

/// Turns its object's colliders into one moving body. Colliders of an object without one are static.
class Rigidbody2D : public Component {
public:
    RigidbodyType bodyType = RigidbodyType::Dynamic;
    /// Kilograms for the whole body, however its colliders are sized.
    float mass = 1.0f;
    /// Multiplies the world's gravity; 0 floats. Dynamic bodies only.
    float gravityScale = 1.0f;
    /// Off, the body and its colliders take no part in the world, as if the object were inactive.
    bool simulated = true;

    void Awake() override;

    /// World units per second. Static bodies never move.
    Vector2 velocity() const;
    void SetVelocity(Vector2 worldUnitsPerSecond);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Dynamic bodies only; kinematic and static ones ignore forces.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    /// A dynamic body that has lain still for half a second with everything it touches sleeps: it
    /// is not stepped until something hits it, moves it, pushes it or gives it a speed. Still means
    /// by the speeds left after each step, so a push or speed of its own each frame that the ground
    /// takes away (a stronger pull than gravity) lets it fall asleep, and wakes it the frame after.
    bool IsSleeping() const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    // What the body starts with once it exists, and what a kinematic body moves by.
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    Vector2 pendingForce_;
};

} // namespace engine
