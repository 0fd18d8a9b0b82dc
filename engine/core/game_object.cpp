/*
 * Works out an object's active and persistent states by walking up its parents at each call, and
 * only flags destruction, which the runtime carries out later in its flush. Handles store an id
 * and look it up on each use, so they turn null once the object is gone.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, ObjectId id, std::string objectName)
    : name(std::move(objectName)), runtime_(runtime), id_(id) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform; t; t = t->parent()) {
        if (!t->gameObject().active_) return false;
    }
    return true;
}

bool GameObject::persistent() const {
    for (const Transform* t = &transform; t; t = t->parent()) {
        if (t->gameObject().persistent_) return true;
    }
    return false;
}

void GameObject::Destroy() {
    // Children attached after the first call are not flagged by a second one;
    // Runtime::FlushDestroyed detaches them, so they outlive this object.
    if (destroyRequested_) return;
    destroyRequested_ = true;
    runtime_.NoteDestroyRequested();
    for (Transform* child : transform.children()) child->gameObject().Destroy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    runtime_.OnComponentAttached(raw);
}

ObjectHandle::ObjectHandle(const GameObject* object)
    : runtime_(object ? &object->runtime() : nullptr), id_(object ? object->id() : 0) {}

GameObject* ObjectHandle::get() const { return runtime_ ? runtime_->FindById(id_) : nullptr; }

} // namespace engine
