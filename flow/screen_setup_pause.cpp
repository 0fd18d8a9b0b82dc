// The main screen's controller: pausing by the pause button and when the application goes away.
#include "flow/screen_setup.h"

#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "flow/pause_screen.h"
#include "progression/timed_gift_controller.h"

void ScreenSetup::pauseGamePlay(bool isObjectiveMode) {
    GameManagerSingleton* gm = manager.get();
    if (!isGamePlay || isPaused || (gm && gm->gameOver)) return;
    isPaused = true;
    runtime().time().timeScale = 0.0f;
    // Game time stops; the gift's wait goes on by the device's clock until play resumes.
    if (TimedGiftController* gift = TimedGiftController::Find(runtime())) {
        gift->SaveCurrentDate();
        gift->SaveCurrentTime();
    }

    const std::string& screenTemplate = isObjectiveMode ? pauseMenuObjectives : pauseMenu;
    engine::GameObject* screen = screenTemplate.empty() ? nullptr : runtime().Instantiate(screenTemplate);
    if (!screen) return;
    if (isObjectiveMode) {
        if (auto* pause = screen->GetComponent<PauseScreen>()) pause->SetObjectives();
    }
}

void ScreenSetup::OnApplicationPause(bool paused) {
    if (paused) {
        pauseGamePlay(isObjectivesMode);
    } else {
        checkDaily();
    }
}
