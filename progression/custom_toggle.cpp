/*
 * Keeps the row's state and its tick in step, even without a tick object.
 */
#include "progression/custom_toggle.h"

void CustomToggle::SetIsOn(bool on) {
    isOn_ = on;
    if (engine::GameObject* tick = checkmark.get()) tick->SetActive(on);
}
