/*
 * Shows and pays a coin prize: Start() sets the sound and title, SetCoinBonus() pays, and the OK
 * button merely closes.
 */
#include "progression/coin_popup_controller.h"

#include "engine/ui/ui_text.h"
#include "progression/coin_wallet.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"

void CoinPopupController::Start() {
    if (SoundManager::instance) SoundManager::instance->PlayUnlock();
    if (LocalizationManager::instance) SetTitle(LocalizationManager::instance->GetLocalizedValue("bonus_title"));
}

void CoinPopupController::SetCoinBonus(int coinBonus) {
    if (engine::UIText* text = bonus.get()) text->text = "+" + std::to_string(coinBonus);
    // Paid even when the label is missing. Each call pays, so one prize takes one call.
    CoinWallet::AddCoins(coinBonus);
}

void CoinPopupController::SetTitle(const std::string& text) {
    if (engine::UIText* label = title.get()) label->text = text;
}

void CoinPopupController::OkButtonPressed() {
    if (isClosing()) return;
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    Close();
}
