/*
 * Converts points, angles and scales between a node's local space and the world by recursing up
 * the parent chain, and edits the parent and child links. World values are computed on each read
 * rather than cached, so a change to an ancestor shows at once. Points are scaled, rotated, then
 * moved on the way out, and undone in the reverse order on the way in; the setters solve for the
 * local value through the parent.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Positive degrees turn counter-clockwise: (1, 0) by 90 gives about (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 scaled{local.x * localScale.x, local.y * localScale.y};
    const Vector2 rotated = Rotate(scaled, localRotation);
    const Vector3 inParent{rotated.x + localPosition.x, rotated.y + localPosition.y, local.z + localPosition.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector2 moved{inParent.x - localPosition.x, inParent.y - localPosition.y};
    const Vector2 unrotated = Rotate(moved, -localRotation);
    // A zero scale has no inverse. Dividing by 1 instead keeps the result finite, but the original
    // local coordinate on that axis cannot be recovered.
    const float sx = localScale.x != 0.0f ? localScale.x : 1.0f;
    const float sy = localScale.y != 0.0f ? localScale.y : 1.0f;
    return {unrotated.x / sx, unrotated.y / sy, inParent.z - localPosition.z};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// The sum is not wrapped to one turn: 350 under a parent at 20 reads as 370.
float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }

void Transform::SetRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vector2 Transform::lossyScale() const {
    if (!parent_) return localScale;
    const Vector2 p = parent_->lossyScale();
    return {p.x * localScale.x, p.y * localScale.y};
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so self-parenting is refused too. A cycle would make
    // the recursive world getters run forever, hence the check before any link changes.
    for (Transform* t = newParent; t; t = t->parent_) {
        if (t == this) return; // a transform never becomes its own ancestor
    }
    // Read before the links change, because these values are derived through parent_.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector2 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector2 ps = parent_ ? parent_->lossyScale() : Vector2{1.0f, 1.0f};
        // World scale 2 under a parent scale of 4 gives local 0.5. Where the parent's axis is
        // zero, the world value is stored as the local one.
        localScale = {ps.x != 0.0f ? worldScale.x / ps.x : worldScale.x, ps.y != 0.0f ? worldScale.y / ps.y : worldScale.y};
    }
}

Transform* Transform::Find(const char* childName) const {
    for (Transform* child : children_) {
        if (child->gameObject().name == childName) return child;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
}

} // namespace engine
