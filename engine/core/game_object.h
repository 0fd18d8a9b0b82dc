#pragma once

#include "engine/core/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Runtime;

using ObjectId = std::uint64_t;

/// A named, tagged thing of a screen with a transform and components. Owned by the runtime;
/// keep an ObjectHandle, not a raw pointer, across frames.
class GameObject {
public:
    GameObject(Runtime& runtime, ObjectId id, std::string objectName);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform{*this};

    ObjectId id() const { return id_; }
    Runtime& runtime() const { return runtime_; }

    bool activeSelf() const { return active_; }
    /// False when this object or any parent is inactive: no updates, drawing, contacts or taps.
    bool activeInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    /// Survives screen loads (and so do its children).
    void MarkPersistent() { persistent_ = true; }
    bool persistent() const;

    /// Asks for destruction at the end of the frame; the object (and its children) stay alive until then.
    void Destroy();
    bool destroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }

    /// This object first, then its children depth first; inactive children are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* own = GetComponent<T>()) return own;
        for (Transform* child : transform.children()) {
            GameObject& o = child->gameObject();
            if (!includeInactive && !o.activeSelf()) continue;
            if (auto* found = o.GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Runtime;
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        for (Transform* child : transform.children()) {
            GameObject& o = child->gameObject();
            if (includeInactive || o.activeSelf()) o.CollectInChildren(found, includeInactive);
        }
    }

    Runtime& runtime_;
    ObjectId id_;
    bool active_ = true;
    bool persistent_ = false;
    bool destroyRequested_ = false;
    bool beingRemoved_ = false; // chosen by the current end-of-frame flush
    std::vector<std::unique_ptr<Component>> components_;
};

/// A reference that knows when its object is gone: get() is null after the end-of-frame destruction.
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(const GameObject* object); // NOLINT: taking a handle of an object is the common case

    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    bool operator==(const ObjectHandle& o) const { return id_ == o.id_ && runtime_ == o.runtime_; }

private:
    Runtime* runtime_ = nullptr;
    ObjectId id_ = 0;
};

/// The same for a component: alive as long as its object is.
template <class T>
class ComponentHandle {
public:
    ComponentHandle() = default;
    ComponentHandle(T* component) // NOLINT: as for ObjectHandle
        : object_(component ? &component->gameObject() : nullptr), component_(component) {}

    T* get() const { return object_.get() ? component_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ComponentHandle& o) const { return object_ == o.object_ && component_ == o.component_; }

private:
    ObjectHandle object_;
    T* component_ = nullptr;
};

} // namespace engine
