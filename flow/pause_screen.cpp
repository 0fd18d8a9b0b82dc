/*
 * Handles the choices on the pause screen: resuming hands over to the countdown, while leaving
 * resets the game and reloads the main screen. Both mark the object for destruction and first
 * check that mark, so a second press before it is gone has no effect.
 */
#include "flow/pause_screen.h"

#include "core/game_manager_singleton.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "flow/main_screen.h"
#include "hud/hud_controller.h"
#include "progression/objective_model.h"
#include "progression/objectives_panel.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"

void PauseScreen::Start() {
    if (SoundManager::instance) SoundManager::instance->PlayMenuMusic();
}

void PauseScreen::Update() {
    // The device's back key does what the screen's back button does: leave for the menu.
    if (input().backPressed() && !gameObject().destroyRequested()) onBackToMainMenu();
}

void PauseScreen::SetObjectives() {
    engine::GameObject* list = objectives.get();
    if (!list) return;
    list->SetActive(true);
    // The panel may sit on an inactive child, so the search includes those.
    auto* panel = list->GetComponentInChildren<ObjectivesPanel>(true);
    if (!panel) return;
    const engine::GameObject* hudObject = runtime().FindWithTag("HUD");
    const HudController* hud = hudObject ? hudObject->GetComponent<HudController>() : nullptr;
    // A finished level replayed shows this attempt's rows, not the rows of the game that finished it.
    if (hud && hud->objective && hud->objective->isFinished) {
        panel->InitPanelWithCurrentObjective();
    } else {
        panel->InitPanel();
    }
}

void PauseScreen::OnPuasePressed() {
    if (gameObject().destroyRequested()) return;
    UsageEvents::Record("pausePlayPressed");
    if (SoundManager* sound = SoundManager::instance) {
        sound->PlayButtonSound();
        sound->PlayGameplayMusic();
    }
    // The clock is left stopped here; the countdown restarts it when it ends.
    if (!pauseHold.empty()) runtime().Instantiate(pauseHold);
    gameObject().Destroy();
}

void PauseScreen::onBackToMainMenu() {
    if (gameObject().destroyRequested()) return;
    UsageEvents::Record("pauseBackToMainPressed");
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    // No countdown runs on this way out, so the clock is restarted here, before the menu loads.
    runtime().time().timeScale = 1.0f;
    if (GameManagerSingleton* gm = GameManagerSingleton::instance) gm->ResetGameStateProperties(false);
    gameObject().Destroy();
    runtime().LoadScreen(kMainScreen);
}
