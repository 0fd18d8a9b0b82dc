/*
 * Registers each collider with the physics world on Awake and looks up its object's rigidbody
 * afresh per call.
 */
#include "engine/physics/collider.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

void Collider::Awake() { runtime().System<PhysicsWorld>().Add(this); }

Rigidbody2D* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

} // namespace engine
