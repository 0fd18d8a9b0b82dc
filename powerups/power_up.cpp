#include "powerups/power_up.h"

#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "core/power_up_play_field.h"
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

namespace {

PowerUpPlayField* PlayFieldOf(const engine::ObjectHandle& screen) {
    engine::GameObject* object = screen.get();
    return object ? object->GetComponent<PowerUpPlayField>() : nullptr;
}

} // namespace

void PowerUp::Awake() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void PowerUp::Start() {
    manager = GameManagerSingleton::instance;
    mainScreen = MainScreenObject(runtime());
    GameManagerSingleton* gm = manager.get();
    randomPowerUp = gm ? gm->GetRandomPowerUp() : -1;
    // Only owned kinds are offered; with none there is nothing to offer.
    if (!PowerUpType::IsKind(randomPowerUp)) {
        engine::Log::Warning("power-up pickup without an owned kind removed");
        gameObject().Destroy();
    }
}

void PowerUp::Update() {
    // A tapped pickup bursts where the finger found it.
    if (powerUpTapped) return;
    transform().Translate({0.0f, -static_cast<float>(speed) * time().deltaTime, 0.0f});
    if (transform().position().y < kMissedBelowY) gameObject().Destroy();
}

void PowerUp::LateUpdate() {
    if (setSprite || !PowerUpType::IsKind(randomPowerUp)) return;
    const std::string& picture = powerUps[static_cast<std::size_t>(randomPowerUp)];
    if (auto* renderer = spriteRenderer.get(); renderer && renderer->sprite.path != picture) {
        renderer->SetSprite(picture, pixelsPerUnit);
    }
}

void PowerUp::OnTapped() {
    GameManagerSingleton* gm = manager.get();
    if (powerUpTapped || !gm || gameObject().destroyRequested()) return;
    powerUpTapped = true;
    // Set before the pieces read this same tap, so that it sends none of them down.
    gm->isBombActive = true;
    setSprite = true;
    if (auto* renderer = spriteRenderer.get()) renderer->sprite = {};
    if (auto* burst = animator.get()) burst->Play(kExplosionState);
    SetOffEffect();
}

void PowerUp::SetOffEffect() {
    GameManagerSingleton& gm = *manager.get();
    switch (randomPowerUp) {
    case PowerUpType::bomb: gm.ActivateBombPowerUp(); break;
    case PowerUpType::chain: gm.AcivateRecycleChain(); break;
    case PowerUpType::heart:
        if (PowerUpPlayField* field = PlayFieldOf(mainScreen)) field->ActivateShields();
        break;
    case PowerUpType::multiplier:
        gm.multplierPower = true;
        gm.ExplodeCurrentGarbage();
        if (PowerUpPlayField* field = PlayFieldOf(mainScreen)) field->ActivateMultiplier(true);
        break;
    case PowerUpType::slowmo: gm.ActivateSlowmo(); break;
    default: break;
    }
}

void PowerUp::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kExplosionFinishedEvent) OnExplosionAnimationFinished();
}

void PowerUp::OnExplosionAnimationFinished() {
    ReleaseTaps();
    gameObject().Destroy();
}

void PowerUp::OnDestroy() {
    // Whatever takes a tapped pickup away before its burst has played (a reset, a new game), the
    // taps it held back must work again.
    ReleaseTaps();
}

void PowerUp::ReleaseTaps() {
    if (!powerUpTapped || tapsReleased_) return;
    tapsReleased_ = true;
    // The bomb keeps taps from sending pieces down until it has finished, not just its pickup.
    if (randomPowerUp == PowerUpType::bomb) return;
    if (GameManagerSingleton* gm = manager.get()) gm->isBombActive = false;
}
