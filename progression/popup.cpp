/*
 * Gives a popup its two ways out, each playing its own sound before closing, and ignores presses
 * once closing has begun.
 */
#include "progression/popup.h"

#include "services/sound_manager.h"

void Popup::Update() {
    if (BackKeyForMe()) backButtonPressed();
}

void Popup::useButtonPressed() {
    if (isClosing()) return;
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    Close();
}

void Popup::backButtonPressed() {
    if (isClosing()) return;
    if (SoundManager::instance) SoundManager::instance->PlayBackButtonSound();
    Close();
}
