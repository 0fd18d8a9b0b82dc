#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/affine2d.h"

namespace engine {

class Camera;
class Canvas;

/// Layout of a UI element inside its parent's rectangle, in canvas units. The anchors mark fractions
/// of the parent's rectangle (0..1, origin bottom-left); the element's corners sit at those marks
/// plus sizeDelta, and anchoredPosition moves its pivot off the anchors' reference point. Rotation
/// and scale come from the object's Transform (popups pop by scale about their pivot). These values
/// decide the layout; the canvas writes the result back into Transform::localPosition.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    /// Where an element is: its rectangle in its own space (origin at the pivot, canvas units) and
    /// the map from that space to screen pixels.
    struct Placement {
        Affine2D localToScreen;
        Rect rect;
        /// The pivot in the parent's space, which is what the Transform's localPosition mirrors.
        Vector2 pivotInParent;
    };

    void Awake() override;

    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    /// Fills the parent's rectangle.
    void Stretch();

    /// The canvas this element is laid out on: the nearest one up the hierarchy.
    Canvas* canvas() const;
    /// Width and height in canvas units, before scale.
    Vector2 size() const;

    /// Screen pixels, origin bottom-left, after every scale and rotation up to the canvas (the
    /// bounding box when rotated).
    Rect ScreenRect() const;
    /// The pivot in screen pixels.
    Vector2 ScreenPosition() const;
    bool ContainsScreenPoint(Vector2 screenPixel) const;

    /// Moves the element (by its anchoredPosition) so that its pivot lands on the screen pixel.
    /// False when the parent is scaled to nothing and no position can reach the pixel.
    bool SetWorldPositionFromScreen(Vector2 screenPixel);
    /// Puts the pivot over a point of the world as the camera (the main one when null) shows it,
    /// for score popups over the piece that earned them.
    bool PlaceAtWorldPoint(Vector3 world, const Camera* camera = nullptr);

    /// Walks up to the canvas; the canvas system uses PlaceIn on its way down instead.
    Placement ComputePlacement() const;
    Placement PlaceIn(const Placement& parent) const;
    /// What children of this object are laid out in: the canvas's screen, an ancestor element, or
    /// the bare screen for an object outside every canvas.
    static Placement ParentPlacement(const GameObject& object);
    static Placement CanvasPlacement(const Canvas& canvas);
    static bool Contains(const Placement& placement, Vector2 screenPixel);
    static Rect BoundingBox(const Placement& placement);
};

} // namespace engine
