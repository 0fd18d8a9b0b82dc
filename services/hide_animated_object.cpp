/*
 * Switches its own object off, either by a direct call or when an animation event with the
 * matching name arrives; other events are ignored.
 */
#include "services/hide_animated_object.h"

void HideAnimatedObject::HideObject() { gameObject().SetActive(false); }

void HideAnimatedObject::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kHideEvent) HideObject();
}
