/*
 * Turns trigger enter and exit events into overlap flags on the menu, picked by the other object's
 * tag.
 */
#include "frontend/draggable_garbage.h"

#include "engine/physics/collider.h"
#include "frontend/main_menu.h"

#include <string>

void DraggableGarbage::OnTriggerEnter(engine::Collider& other) { SetFlag(other, true); }

void DraggableGarbage::OnTriggerExit(engine::Collider& other) { SetFlag(other, false); }

void DraggableGarbage::SetFlag(const engine::Collider& other, bool overlapping) {
    MainMenu* target = menu.get();
    if (!target) return;
    // One flag per tag: leaving one button does not clear the flag of another the piece has
    // already entered.
    const std::string& tag = other.gameObject().tag;
    if (tag == kGiftTag) {
        target->giftDragCollide = overlapping;
    } else if (tag == kPlayTag) {
        target->playDragCollide = overlapping;
    } else if (tag == kOutfitTag) {
        target->outfitDragCollide = overlapping;
    }
}
