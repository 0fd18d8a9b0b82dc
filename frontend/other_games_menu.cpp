/*
 * Shows the button to the studio's other game only while the settings hold an address for it, and
 * opens that address after the button sound.
 */
#include "frontend/other_games_menu.h"

#include "frontend/studio_addresses.h"
#include "services/sound_manager.h"

void OtherGamesMenu::Awake() { gameObject().tag = kTag; }

void OtherGamesMenu::Start() {
    InfoScreen::Start();
    if (engine::GameObject* button = gameButton.get()) {
        button->SetActive(!StudioAddresses::Get(StudioAddresses::kOtherGamePage).empty());
    }
}

void OtherGamesMenu::otherGameButtonPressed() {
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    StudioAddresses::OpenSetting(StudioAddresses::kOtherGamePage);
}
