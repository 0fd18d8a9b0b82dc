/*
 * Shares one open and close cycle among screens laid over the options screen, switching that
 * screen's drawing off and on again.
 */
#include "frontend/info_screen.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "frontend/options_menu.h"
#include "services/sound_manager.h"

void InfoScreen::DrawOptions(bool on) {
    if (engine::GameObject* options = runtime().FindWithTag(OptionsMenu::kTag)) {
        if (auto* menu = options->GetComponent<OptionsMenu>()) menu->SetDrawing(on);
    }
}

void InfoScreen::Start() { DrawOptions(false); }

void InfoScreen::Update() {
    if (input().backPressed()) closeScreen();
}

void InfoScreen::closeScreen() {
    // The button and the back key may both ask to close; the second request is ignored.
    if (closed_) return;
    closed_ = true;
    if (SoundManager::instance) SoundManager::instance->PlayBackButtonSound();
    DrawOptions(true);
    gameObject().Destroy();
}
