/*
 * Multiplies the object's existing scale once, at Awake, by ConstVars::scaleRatio().
 */
#include "services/long_screen_resizer.h"

#include "core/const_vars.h"

void LongScreenResizer::Awake() {
    if (ConstVars::scaleRatio() == 1.0f) return;
    scaleRatio = ConstVars::scaleRatio();
    transform().localScale = transform().localScale * scaleRatio;
}
