#include "frontend/custom_splash.h"

#include "core/game_manager_singleton.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/audio/audio_source.h"
#include "platform/services/device_services.h"
#include "platform/storage/preference_store.h"
#include "platform/services/platform_services.h"
#include "progression/stored_preferences.h"
#include "services/sound_manager.h"
#include "thrower/dino_controller.h"

void CustomSplash::Awake() {
    if (platform::DeviceServices* device = platform::PlatformServices::Current().device) device->KeepDisplayAwake(true);
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    if (gm && !gm->splashScreen) {
        // The main screen was reopened after a game: the splash has had its turn this run.
        if (DinoController* thrower = dino.get()) thrower->canOpenCostumes = true;
        timeInSecs = 0.0f;
        ended_ = true;
        // Destroyed only after this frame is drawn: hidden now, it does not flash over the menu.
        gameObject().SetActive(false);
        gameObject().Destroy();
        return;
    }
    if (endAtOnce) timeInSecs = 0.0f;
}

void CustomSplash::Start() {
    // After the main screen's own start, which lets the thrower open the wardrobe.
    if (DinoController* thrower = dino.get()) thrower->canOpenCostumes = false;
}

void CustomSplash::LateUpdate() {
    if (ended_) return;
    timeInSecs -= time().deltaTime;
    if (timeInSecs >= 0.0f) return;
    EndSplash();
}

void CustomSplash::EndSplash() {
    ended_ = true;
    if (SoundManager* sound = SoundManager::instance) {
        if (sound->musicSource) sound->musicSource->enabled = true;
        sound->PlayMenuMusic();
    }
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    if (gm) gm->splashScreen = false;
    timeInSecs = 0.0f;
    if (DinoController* thrower = dino.get()) thrower->canOpenCostumes = true;
    if (StoredPreferences::Store().GetInt(kFirstTimeKey) != 0) {
        if (gm) gm->tutoVideoSkip = true;
    } else {
        startTutoVideo();
    }
    if (gm) gm->showPopsAfterSplash = true;
    // A start past the splash (endAtOnce) ends it in its first frame, before anything is drawn:
    // hidden now, it is never drawn over the menu, whose first frame then rasterises none of its
    // full-screen pictures.
    if (endAtOnce) gameObject().SetActive(false);
    gameObject().Destroy();
}

void CustomSplash::startTutoVideo() {
    if (isVideoInstantiated || tutoVideo.empty() || !runtime().HasTemplate(tutoVideo)) return;
    isVideoInstantiated = true;
    runtime().Instantiate(tutoVideo);
}
