#pragma once

#include "engine/core/component.h"

namespace engine {
class RectTransform;
}

/// The physical stand-in of a menu control. The controls are drawn on the menu canvas, but they
/// slide when the phone is tilted and the draggable piece feels them: that is the work of a body
/// in the world. A sliding control's picture follows its body; the dragged piece's body follows
/// its picture.
class MenuButtonBody : public engine::Component {
public:
    engine::ComponentHandle<engine::RectTransform> element;
    /// True: the body goes where the picture is (the dragged piece). False: the picture goes where
    /// the body is (the sliding buttons), and the body keeps to its row.
    bool followsElement = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// Puts the body under the picture at once.
    void MoveToElement();

private:
    float rowY_ = 0.0f;
};
