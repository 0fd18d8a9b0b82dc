/*
 * Registers the button with the canvas system and answers whether it can be pressed: own flags
 * first, then the combined canvas groups.
 */
#include "engine/ui/ui_button.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"

namespace engine {

void UIButton::Awake() { runtime().System<CanvasSystem>().Add(this); }

bool UIButton::IsInteractable() const {
    if (!enabled || !interactable || !gameObject().activeInHierarchy()) return false;
    return CanvasGroup::Combined(gameObject()).interactable;
}

} // namespace engine
