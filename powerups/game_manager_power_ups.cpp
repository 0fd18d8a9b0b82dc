// The game manager's side of the power-ups: what is on offer, the bomb, the recycle chain, slow
// motion and the blast that clears every piece in play.
#include "core/game_manager_singleton.h"
#include "core/power_up_effects.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "garbage/garbage_item.h"
#include "hud/hud_controller.h"
#include "powerups/garbage_blasts.h"
#include "powerups/power_up_prefabs.h"
#include "powerups/power_up_type.h"
#include "progression/player_state.h"
#include "services/sound_manager.h"

namespace {

/// Points of every piece the bomb takes.
constexpr int kBombPoints = 3;
constexpr float kBombInterval = 0.3f;
constexpr float kSlowMotionScale = 0.5f;

} // namespace

// ---- The offer -------------------------------------------------------------------------------------

void GameManagerSingleton::AvailablePowerUps() {
    for (int number = 1; number <= PowerUpType::kKinds; ++number) {
        if (PlayerState::IsPowerupInPlay(number)) availablePowerUps.push_back(number - 1);
    }
}

int GameManagerSingleton::GetRandomPowerUp() {
    if (availablePowerUps.empty()) return -1;
    return availablePowerUps[static_cast<std::size_t>(random().Range(0, static_cast<int>(availablePowerUps.size())))];
}

void GameManagerSingleton::CreatePowerUp() {
    if (auto* effects = runtime().FindComponent<PowerUpEffects>()) effects->CreatePowerUp();
}

// ---- Bomb ----------------------------------------------------------------------------------------------

void GameManagerSingleton::ActivateBombPowerUp() {
    bombPower = true;
    if (runtime().HasTemplate(kBombFlashPrefab)) {
        const engine::Camera* camera = engine::Camera::main(runtime());
        engine::Vector3 centre = camera ? camera->transform().position() : engine::Vector3{};
        centre.z = 0.0f;
        runtime().Instantiate(kBombFlashPrefab, centre);
    }
    StopRoutine(bombRoutine_);
    bombRoutine_ = StartRoutine(WaitAndDestroy(kBombInterval));
}

engine::Routine GameManagerSingleton::WaitAndDestroy(float waitTime) {
    while (true) {
        // Pieces removed since the last blast (a bin, the floor) may still be listed until the
        // end of their frame; the bomb takes the lowest one that is really there.
        std::erase_if(garbageItemsHolder, [](const engine::ComponentHandle<GarbageItem>& h) {
            return !h || h->gameObject().destroyRequested();
        });
        if (garbageItemsHolder.empty()) break;

        const engine::ComponentHandle<GarbageItem> lowest = garbageItemsHolder.front();
        GarbageBlasts::PlayPowerUpExplosion(*lowest.get(), kBombPoints);
        score += kBombPoints;
        if (HudController* display = hud.get()) display->SetScore(score);

        co_await engine::WaitSeconds{waitTime};

        if (GarbageItem* piece = lowest.get(); piece && !piece->gameObject().destroyRequested()) {
            piece->removeGarbageFromScene();
        }
        if (garbageItemsHolder.empty()) break;
        bombPower = true;
    }
    isBombActive = false;
    bombRoutine_ = 0;
}

// ---- Recycle chain ------------------------------------------------------------------------------------------

void GameManagerSingleton::AcivateRecycleChain() {
    chainPower = true;
    ShowRecycleVisuals();
    ExplodeCurrentGarbage();
}

void GameManagerSingleton::ShowRecycleVisuals() {
    isRecycleChainActive = true;
    recycleTimer = recycleTimerValue;
    // Drawn for every chain, among the colours this mode throws.
    ChangeActiveGarbage();
    if (engine::GameObject* previous = recycleChainHolder.get()) previous->Destroy();
    recycleChainHolder = recycleChain.empty() || !runtime().HasTemplate(recycleChain) ? nullptr : runtime().Instantiate(recycleChain);
}

// ---- Slow motion --------------------------------------------------------------------------------------------

void GameManagerSingleton::ActivateSlowmo() {
    slowmoPower = true;
    SlowmoVisuals(true);
    runtime().time().timeScale = kSlowMotionScale;
    isSlowmoActive = true;
    slowMoDuration = slowMoTimer;
    if (SoundManager::instance) SoundManager::instance->MusicSpeed(kSlowMotionScale);
}

void GameManagerSingleton::restartSlowmoProperties(bool gradualSpeedUp) {
    if (auto* effects = runtime().FindComponent<PowerUpEffects>()) effects->restartSlowmoProperties(gradualSpeedUp);
}

void GameManagerSingleton::SlowmoVisuals(bool show) {
    if (engine::GameObject* live = slowmoClockHolder.get()) {
        live->SetActive(false);
        live->Destroy();
    }
    slowmoClockHolder = {};
    if (show && !slowmoClock.empty() && runtime().HasTemplate(slowmoClock)) slowmoClockHolder = runtime().Instantiate(slowmoClock);
}

// ---- Clearing the field ------------------------------------------------------------------------------------------

void GameManagerSingleton::ExplodeCurrentGarbage() {
    comboItems.clear();
    // A piece without a blast is removed at once, which changes the list: walk a copy.
    const GarbageList pieces = garbageItemsHolder;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        GarbageItem* piece = pieces[i].get();
        if (!piece || piece->gameObject().destroyRequested()) {
            engine::Log::Info("Garbage at index " + std::to_string(i) + " null: nothing to explode");
            continue;
        }
        if (GarbageBlasts::IsExploding(*piece)) continue;
        GarbageBlasts::ExplodeCurrentGarbage(*piece);
    }
}
