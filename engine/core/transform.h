#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <vector>

namespace engine {

class GameObject;

/// Position, rotation about z (degrees, counter-clockwise) and scale, relative to the parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    float localRotation = 0.0f;
    Vector2 localScale{1.0f, 1.0f};

    GameObject& gameObject() const { return owner_; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// The product of the scales up the hierarchy (rotation ignored, as with a lossy scale).
    Vector2 lossyScale() const;

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    /// keepWorld keeps the world position, rotation and scale; otherwise the local values stay.
    void SetParent(Transform* newParent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(const char* childName) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();

private:
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace engine
