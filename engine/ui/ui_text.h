#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/draw_list.h"

#include <string>

namespace engine {

/// A label laid out in its element's rectangle.
class UIText : public Component {
public:
    std::string text;
    /// Resource file of a TTF font.
    std::string font = "Fonts/Comfortaa-Bold.ttf";
    /// In canvas units, so that type grows and shrinks with the layout.
    float fontSize = 36.0f;
    Color color;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    /// Off by default: a score label over the play field must not swallow the taps meant for it.
    bool raycastTarget = false;

    void Awake() override;
};

} // namespace engine
