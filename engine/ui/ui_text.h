#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text_fitter.h"

#include <string>

namespace engine {

class TextMeasurer;

/// A label laid out in its element's rectangle. Every label fits its rectangle: it is drawn at the
/// largest size up to fontSize at which it fits, down to minFontScale of it, so that a longer
/// language shrinks a label instead of running over what is beside it.
class UIText : public Component {
public:
    std::string text;
    /// Resource file of a TTF font.
    std::string font = "Fonts/Comfortaa-Bold.ttf";
    /// The largest size, in canvas units, so that type grows and shrinks with the layout.
    float fontSize = 36.0f;
    /// The smallest size the text may shrink to, as a share of fontSize: below it a label stops
    /// being readable, and the text or the rectangle has to change instead.
    float minFontScale = 0.5f;
    Color color;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Lines break between words (never inside one). Off, the text keeps to one line per line break.
    bool wrap = true;
    /// Off by default: a score label over the play field must not swallow the taps meant for it.
    bool raycastTarget = false;

    void Awake() override;

    /// The text laid out for a box of pixels, at pixelsPerUnit screen pixels per canvas unit.
    /// Kept until the text, its settings or the box change, so a still label costs no measuring.
    const FittedText& Fit(TextMeasurer& measurer, Vector2 box, float pixelsPerUnit);

private:
    struct FitInputs {
        std::string text;
        std::string font;
        int largest = 0;
        int smallest = 0;
        bool wrap = true;
        Vector2 box;
    };
    FitInputs fittedFor_;
    FittedText fitted_;
    bool hasFit_ = false;
    std::string warnedFor_;
};

} // namespace engine
