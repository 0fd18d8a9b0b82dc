/*
 * Handles the two ways out of the bonus popup, each of which ends in Close().
 */
#include "progression/coin_popup.h"

#include "core/main_screen_component.h"
#include "engine/core/runtime.h"
#include "flow/screen_setup.h"
#include "services/sound_manager.h"

void CoinPopup::Update() {
    if (BackKeyForMe()) backButtonPressed();
}

void CoinPopup::openButtonPressed() {
    // A second tap while the popup is closing must not press the gift button again.
    if (isClosing()) return;
    if (auto* screen = MainScreenComponent<ScreenSetup>(runtime())) screen->giftButtonPressed();
    Close();
}

void CoinPopup::backButtonPressed() {
    if (isClosing()) return;
    if (SoundManager::instance) SoundManager::instance->PlayBackButtonSound();
    Close();
}
