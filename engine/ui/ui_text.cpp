/*
 * Lays a label out for a box and keeps the result, calling TextFitter again only when an input
 * differs from the last layout's. The returned reference is to that kept result, which the next
 * new layout overwrites.
 */
#include "engine/ui/ui_text.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UIText::Awake() { runtime().System<CanvasSystem>().Add(this); }

const FittedText& UIText::Fit(TextMeasurer& measurer, Vector2 box, float pixelsPerUnit) {
    FitInputs inputs;
    inputs.largest = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    // A fontSize of 36 with minFontScale 0.5 at 1.5 pixels per unit gives 54 down to 27.
    inputs.smallest = std::clamp(static_cast<int>(std::lround(fontSize * minFontScale * pixelsPerUnit)), 1, inputs.largest);
    inputs.wrap = wrap;
    // Whole pixels: a box that wobbles by a fraction must not lay the text out again.
    inputs.box = {std::floor(box.x), std::floor(box.y)};
    if (hasFit_ && inputs.largest == fittedFor_.largest && inputs.smallest == fittedFor_.smallest &&
        inputs.wrap == fittedFor_.wrap && inputs.box == fittedFor_.box && text == fittedFor_.text &&
        font == fittedFor_.font) {
        return fitted_;
    }
    inputs.text = text;
    inputs.font = font;
    fitted_ = TextFitter(measurer).Fit({text, font, inputs.box, inputs.largest, inputs.smallest, wrap});
    // Remembers the text, so resizing the box does not repeat the warning for the same words.
    if (!fitted_.fits && warnedFor_ != text) {
        warnedFor_ = text;
        Log::Warning("text does not fit its label even at its smallest size: " + gameObject().name + ": \"" + text + "\"");
    }
    fittedFor_ = std::move(inputs);
    hasFit_ = true;
    return fitted_;
}

} // namespace engine
