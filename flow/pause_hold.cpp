/*
 * Runs the countdown to the resume, then clears the screen's paused flag, restarts the game clock
 * and destroys its own object, so the pause screen only has to create it.
 */
#include "flow/pause_hold.h"

#include "core/main_screen_component.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_text.h"
#include "flow/screen_setup.h"
#include "progression/timed_gift_controller.h"
#include "services/sound_manager.h"

#include <cmath>
#include <string>

void PauseHold::Awake() {
    timeAcceleration = 2.5f;
    timeInSecs = static_cast<float>(totalTime);
    if (engine::UIText* text = timer.get()) text->text = std::to_string(totalTime);
    mainScreen = MainScreenComponent<ScreenSetup>(runtime());
}

void PauseHold::Update() {
    if (gameObject().destroyRequested()) return;
    timeInSecs -= time().fixedDeltaTime * timeAcceleration;
    // From 4, the first step takes the floor to 3 and ticks; floors 2, 1 and 0 tick too. The test
    // for totalTime above 0 keeps a floor of -1 from ticking a fifth time.
    if (std::floor(timeInSecs) < static_cast<float>(totalTime) && totalTime > 0) {
        --totalTime;
        if (SoundManager::instance) SoundManager::instance->PlayCountDown();
    }
    if (timeInSecs < 0.0f) {
        if (ScreenSetup* screen = mainScreen.get()) screen->isPaused = false;
        runtime().time().timeScale = 1.0f;
        if (TimedGiftController* gift = TimedGiftController::Find(runtime())) gift->AdjustRemainingTime(true);
        // Zero before the label is written below, which would otherwise show -1.
        timeInSecs = 0.0f;
        totalTime = kStartTime;
        gameObject().Destroy();
    }
    if (engine::UIText* text = timer.get()) text->text = std::to_string(static_cast<int>(std::floor(timeInSecs)));
}
