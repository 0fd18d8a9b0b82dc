/*
 * Tags a popup and lets it take the back key only while it is open, and not in its opening frame,
 * whose press may belong to the screen beneath.
 */
#include "progression/modal_popup.h"

#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

void ModalPopup::Awake() {
    gameObject().tag = kPopupTag;
    openedFrame_ = static_cast<long long>(time().frameCount);
}

void ModalPopup::Close() {
    closing_ = true;
    gameObject().Destroy();
}

bool ModalPopup::BackKeyForMe() const {
    return input().backPressed() && !closing_ && !gameObject().destroyRequested() &&
           static_cast<long long>(time().frameCount) != openedFrame_;
}
