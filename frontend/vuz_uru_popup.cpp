/*
 * Shows the campaign button only when an address is set, and sends the back key and the back
 * button through the same closing method. Presses during closing are ignored, so neither the sound
 * nor the page comes twice.
 */
#include "frontend/vuz_uru_popup.h"

#include "frontend/studio_addresses.h"
#include "services/sound_manager.h"

void VuzUruPopup::Start() {
    if (engine::GameObject* button = campaignButton.get()) {
        button->SetActive(!StudioAddresses::Get(StudioAddresses::kPartnerCampaign).empty());
    }
}

void VuzUruPopup::Update() {
    if (BackKeyForMe()) onBackButtonPressed();
}

void VuzUruPopup::OnVuzUruPopup() {
    if (isClosing()) return;
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    StudioAddresses::OpenSetting(StudioAddresses::kPartnerCampaign);
}

void VuzUruPopup::onBackButtonPressed() {
    if (isClosing()) return;
    if (SoundManager::instance) SoundManager::instance->PlayBackButtonSound();
    Close();
}
