#include "progression/coin_popup.h"

#include "engine/core/runtime.h"
#include "flow/screen_setup.h"
#include "services/sound_manager.h"

void CoinPopup::Update() {
    if (BackKeyForMe()) backButtonPressed();
}

void CoinPopup::openButtonPressed() {
    if (isClosing()) return;
    if (engine::GameObject* background = runtime().Find("Background")) {
        if (auto* screen = background->GetComponent<ScreenSetup>()) screen->giftButtonPressed();
    }
    Close();
}

void CoinPopup::backButtonPressed() {
    if (isClosing()) return;
    if (SoundManager::instance) SoundManager::instance->PlayBackButtonSound();
    Close();
}
