/*
 * Turns anchors, pivot, offset and size into a Placement: a rectangle in the element's own space
 * and the map from there to screen pixels. Queries keep no result; each one walks up through
 * ParentPlacement, which calls ComputePlacement on the nearest element above, until a canvas or
 * the bare screen ends the recursion. PlaceIn then applies one element's layout at each step back
 * down. Hit tests and bounding boxes read a finished Placement, while SetWorldPositionFromScreen
 * runs the same sums backwards.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"

#include <algorithm>

namespace engine {

namespace {
Vector2 Mul(Vector2 p, Vector2 q) { return {p.x * q.x, p.y * q.y}; }

// The point the anchoredPosition is measured from: between the anchors, weighted by the pivot.
Vector2 AnchorReference(const RectTransform& r, const Rect& parentRect, Vector2& anchorLow, Vector2& anchorHigh) {
    const Vector2 origin{parentRect.x, parentRect.y};
    const Vector2 extent{parentRect.width, parentRect.height};
    anchorLow = origin + Mul(extent, r.anchorMin);
    anchorHigh = origin + Mul(extent, r.anchorMax);
    // For a parent 200 wide with x = -100, anchors at 0.25 and 0.75 mark -50 and 50; a pivot of
    // 0.5 puts the reference at 0, a pivot of 0 at -50.
    return anchorLow + Mul(anchorHigh - anchorLow, r.pivot);
}
} // namespace

void RectTransform::Awake() { runtime().System<CanvasSystem>().Add(this); }

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {};
    sizeDelta = {};
}

Canvas* RectTransform::canvas() const {
    // Starts at the object itself, so a canvas on the same object is found before one above it.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

Vector2 RectTransform::size() const {
    const Rect r = ComputePlacement().rect;
    return {r.width, r.height};
}

RectTransform::Placement RectTransform::CanvasPlacement(const Canvas& canvas) {
    const float s = canvas.scaleFactor();
    const Vector2 units = canvas.size();
    return {Affine2D::Scale({s, s}), Rect{0.0f, 0.0f, units.x, units.y}, {}};
}

RectTransform::Placement RectTransform::ParentPlacement(const GameObject& object) {
    // Plain objects between elements pass their parent's rectangle through unchanged.
    for (const Transform* t = object.transform.parent(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (const auto* c = o.GetComponent<Canvas>()) return CanvasPlacement(*c);
        if (const auto* r = o.GetComponent<RectTransform>()) return r->ComputePlacement();
    }
    const Runtime& rt = object.runtime();
    return {{}, Rect{0.0f, 0.0f, static_cast<float>(rt.screenWidth()), static_cast<float>(rt.screenHeight())}, {}};
}

RectTransform::Placement RectTransform::ComputePlacement() const {
    // A canvas object's own rectangle is the screen, whatever its RectTransform says.
    if (const auto* c = gameObject().GetComponent<Canvas>()) return CanvasPlacement(*c);
    return PlaceIn(ParentPlacement(gameObject()));
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    Vector2 low;
    Vector2 high;
    const Vector2 pivotInParent = AnchorReference(*this, parent.rect, low, high) + anchoredPosition;
    // With equal anchors sizeDelta is the whole size; with anchors 0 and 1 across a 200-wide
    // parent, a sizeDelta of -20 leaves 180.
    const Vector2 extent = (high - low) + sizeDelta;
    const Transform& t = transform();
    // Scale and rotation act first, while the pivot is still at the origin, so both happen about
    // the pivot.
    const Affine2D local =
        Affine2D::Translation(pivotInParent) * Affine2D::Rotation(t.localRotation) * Affine2D::Scale(t.localScale);
    return {parent.localToScreen * local, Rect{-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y},
            pivotInParent};
}

Rect RectTransform::BoundingBox(const Placement& placement) {
    const Rect& r = placement.rect;
    const Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height},
                                {r.x + r.width, r.y + r.height}};
    // Seeded with a real corner: starting from zero would stretch the box to the screen's origin.
    Vector2 low = placement.localToScreen.Apply(corners[0]);
    Vector2 high = low;
    for (const Vector2& corner : corners) {
        const Vector2 p = placement.localToScreen.Apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::Contains(const Placement& placement, Vector2 screenPixel) {
    // Testing in the element's own space keeps rotated buttons honest about their corners.
    const auto inverse = placement.localToScreen.Inverse();
    // An element scaled to nothing has no inverse and cannot be hit.
    if (!inverse) return false;
    return placement.rect.Contains(inverse->Apply(screenPixel));
}

Rect RectTransform::ScreenRect() const { return BoundingBox(ComputePlacement()); }

Vector2 RectTransform::ScreenPosition() const { return ComputePlacement().localToScreen.Apply({0.0f, 0.0f}); }

bool RectTransform::ContainsScreenPoint(Vector2 screenPixel) const {
    return Contains(ComputePlacement(), screenPixel);
}

bool RectTransform::SetWorldPositionFromScreen(Vector2 screenPixel) {
    const Placement parent = ParentPlacement(gameObject());
    const auto inverse = parent.localToScreen.Inverse();
    if (!inverse) return false;
    Vector2 low;
    Vector2 high;
    const Vector2 target = inverse->Apply(screenPixel);
    // The reverse of PlaceIn, which adds anchoredPosition to this reference. The element's own
    // scale and rotation play no part, as they leave the pivot where it is.
    anchoredPosition = target - AnchorReference(*this, parent.rect, low, high);
    // Mirrored at once, so code reading the Transform need not wait for the canvas to write it; z
    // is kept.
    transform().localPosition.x = target.x;
    transform().localPosition.y = target.y;
    return true;
}

bool RectTransform::PlaceAtWorldPoint(Vector3 world, const Camera* camera) {
    if (!camera) camera = Camera::main(runtime());
    if (!camera) {
        Log::Warning("no camera to place " + gameObject().name + " over a world point");
        return false;
    }
    // The spot is stored as an anchoredPosition, so the element does not follow a point or camera
    // that moves later; call again for that.
    return SetWorldPositionFromScreen(camera->WorldToScreenPoint(world).xy());
}

} // namespace engine
