#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"

namespace engine {

/// The root of a screen-space UI. Its children are laid out in canvas units on a virtual screen of
/// referenceResolution that is scaled to the real screen, so one layout fits every phone. The canvas
/// drives its own object's transform (origin at the screen's bottom-left, scale = scaleFactor) so that
/// element transforms read as screen pixels.
class Canvas : public Component {
public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0 follows the screen width, 1 the height; values between blend the two in log space so that
    /// 0.5 sits halfway between the two scales by ratio, not by difference.
    float matchWidthOrHeight = 0.0f;
    /// Canvases draw above the world; a higher order draws on top and takes touches first.
    int sortingOrder = 0;

    void Awake() override;

    /// Screen pixels per canvas unit.
    float scaleFactor() const;
    /// The screen in canvas units.
    Vector2 size() const;
    int drawLayer() const { return DrawList::kCanvasLayerBase + sortingOrder; }
};

} // namespace engine
