/*
 * Plays the hint hand's animations together with their lines of text, and in each late update
 * copies the position of the animated path object to the hand on the canvas, while both exist.
 */
#include "frontend/main_menu_hand_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "services/localization_manager.h"

void MainMenuHandController::Play(const char* state, const char* textKey) {
    if (engine::Animator* animator = anim.get()) animator->Play(state);
    // Without a localization service the key itself is shown.
    if (engine::UIText* text = mainMenuText.get()) {
        text->text = LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(textKey) : textKey;
    }
}

void MainMenuHandController::startSwipeAnimation() { Play(kSwipeState, "main_menu_left"); }

void MainMenuHandController::startTapAnimation() { Play(kTapState, "main_menu_right"); }

void MainMenuHandController::startDumpsterSwipeAnimation() { Play(kDumpsterSwipeState, "main_menu_swipe"); }

void MainMenuHandController::StopHints() {
    // Idle is not started again when it is already the current state.
    if (engine::Animator* animator = anim.get(); animator && !animator->IsInState(kIdleState)) animator->Play(kIdleState);
}

void MainMenuHandController::LateUpdate() {
    engine::GameObject* from = path.get();
    engine::GameObject* hand = mover.get();
    if (!from || !hand) return;
    // Depth is dropped: a path at (120, -40, 5) gives the hand the anchored position (120, -40).
    if (auto* rect = hand->GetComponent<engine::RectTransform>()) rect->anchoredPosition = from->transform.localPosition.xy();
}
