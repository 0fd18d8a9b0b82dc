/*
 * Drops a pickup into one of two columns and puts time, music and the clock picture back to normal
 * after slow motion.
 */
#include "powerups/play_field_power_ups.h"

#include "core/game_manager_singleton.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "services/sound_manager.h"

void PlayFieldPowerUps::CreatePowerUp() {
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    // Without an owned kind the pickup would only remove itself in its Start(), so none is made.
    if (!gm || gm->availablePowerUps.empty() || gm->powerUp.empty() || !runtime().HasTemplate(gm->powerUp)) return;
    const float x = random().Range(0, 2) == 0 ? -kDropX : kDropX;
    engine::GameObject* pickup = runtime().Instantiate(gm->powerUp, {x, kDropY, kDropZ});
    if (pickup) pickup->transform.SetRotation(0.0f);
    gm->powerUpHolder = pickup;
}

void PlayFieldPowerUps::restartSlowmoProperties(bool gradualSpeedUp) {
    if (SoundManager* sound = SoundManager::instance) {
        if (gradualSpeedUp) {
            sound->RestoreSlowmoMusic();
        } else {
            sound->MusicSpeed(1.0f);
        }
    }
    // Restored even when there is no sound manager or game manager.
    runtime().time().timeScale = 1.0f;
    if (GameManagerSingleton* gm = GameManagerSingleton::instance) gm->SlowmoVisuals(false);
}
