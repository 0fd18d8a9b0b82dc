#include "flow/pause_screen.h"

#include "core/game_manager_singleton.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "flow/main_screen.h"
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
    // The challenge variant lists the level's objectives; it shows the list as the level's panel
    // left it, with nothing more to fill in until the challenge panel exists.
    if (engine::GameObject* list = objectives.get()) list->SetActive(true);
}

void PauseScreen::OnPuasePressed() {
    if (gameObject().destroyRequested()) return;
    UsageEvents::Record("pausePlayPressed");
    if (SoundManager* sound = SoundManager::instance) {
        sound->PlayButtonSound();
        sound->PlayGameplayMusic();
    }
    if (!pauseHold.empty()) runtime().Instantiate(pauseHold);
    gameObject().Destroy();
}

void PauseScreen::onBackToMainMenu() {
    if (gameObject().destroyRequested()) return;
    UsageEvents::Record("pauseBackToMainPressed");
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    runtime().time().timeScale = 1.0f;
    if (GameManagerSingleton* gm = GameManagerSingleton::instance) gm->ResetGameStateProperties(false);
    gameObject().Destroy();
    runtime().LoadScreen(kMainScreen);
}
