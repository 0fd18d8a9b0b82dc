#pragma once

#include "engine/core/component.h"

namespace engine {
class UIImage;
class UIText;
} // namespace engine

/// One check row of the challenge panel: an icon, the objective's sentence and a box that shows a
/// tick while the row is on.
class CustomToggle : public engine::Component {
public:
    engine::ComponentHandle<engine::UIText> label;
    engine::ObjectHandle checkmark;
    engine::ComponentHandle<engine::UIImage> icon;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);

private:
    bool isOn_ = false;
};
