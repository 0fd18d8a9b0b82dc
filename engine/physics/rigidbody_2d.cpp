/*
 * Answers speed queries and takes pushes for one rigidbody, keeping a stored copy of its speeds
 * beside the live ones in the physics world. Setters write the stored copy first and then the live
 * body; getters prefer the live value and fall back to the stored one.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Rigidbody2D::Awake() {
    world_ = &runtime().System<PhysicsWorld>();
    world_->Add(this);
}

Vector2 Rigidbody2D::velocity() const {
    if (bodyType == RigidbodyType::Static) return {};
    if (bodyType == RigidbodyType::Dynamic && world_) {
        if (auto live = world_->LiveVelocity(*this)) return *live;
    }
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 worldUnitsPerSecond) {
    velocity_ = worldUnitsPerSecond;
    // The result can be ignored: with no live body, the stored value above still holds the speed.
    if (bodyType == RigidbodyType::Dynamic && world_) world_->SetLiveVelocity(*this, worldUnitsPerSecond);
}

float Rigidbody2D::angularVelocity() const {
    if (bodyType == RigidbodyType::Static) return 0.0f;
    if (bodyType == RigidbodyType::Dynamic && world_) {
        if (auto live = world_->LiveAngularVelocity(*this)) return *live;
    }
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (bodyType == RigidbodyType::Dynamic && world_) world_->SetLiveAngularVelocity(*this, degreesPerSecond);
}

bool Rigidbody2D::IsSleeping() const {
    return bodyType == RigidbodyType::Dynamic && world_ && world_->IsAsleep(*this);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode mode) {
    if (bodyType != RigidbodyType::Dynamic) return;
    if (world_ && world_->Push(*this, force, mode)) return;
    // No body yet: keep the push for the moment it is made.
    if (mode == ForceMode::Impulse) {
        // An impulse of 6 on a mass of 2 adds 3 units per second; a mass of zero or less counts as
        // 1, so the division stays finite.
        velocity_ += force / (mass > 0.0f ? mass : 1.0f);
    } else {
        // Forces add up here instead of becoming speed, since their effect depends on a step
        // length not known at this point.
        pendingForce_ += force;
    }
}

} // namespace engine
