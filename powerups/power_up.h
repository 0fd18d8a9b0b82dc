#pragma once

#include "engine/core/component.h"
#include "powerups/power_up_type.h"

#include <array>
#include <string>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

class GameManagerSingleton;

/// A power-up pickup falling from the top of the play field. A tap sets off its kind's effect
/// once, and the pickup bursts and goes; one nobody taps falls out of the field and is missed.
class PowerUp : public engine::Component {
public:
    static constexpr const char* kIdleState = "PowerUpIdle";
    static constexpr const char* kExplosionState = "powerUpExplosion";
    /// The burst animation's closing event.
    static constexpr const char* kExplosionFinishedEvent = "OnExplosionAnimationFinished";
    /// Below this height the pickup has left the field and the offer is missed.
    static constexpr float kMissedBelowY = -7.0f;

    /// World units per second downwards.
    int speed = 2;
    /// Resource path of each kind's picture, by kind number.
    std::array<std::string, PowerUpType::kKinds> powerUps;
    /// Pixels per world unit of those pictures.
    float pixelsPerUnit = 100.0f;
    engine::ComponentHandle<engine::SpriteRenderer> spriteRenderer;
    engine::ComponentHandle<engine::Animator> animator;
    /// The kind, drawn from the owned ones when the pickup starts.
    int randomPowerUp = -1;
    bool powerUpTapped = false;
    /// Stops showing the kind's picture: the burst has taken over.
    bool setSprite = false;
    engine::ComponentHandle<GameManagerSingleton> manager;
    /// The main screen's controller object, tagged "MainScreen".
    engine::ObjectHandle mainScreen;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTapped() override;
    void OnAnimationEvent(const std::string& eventName) override;
    void OnDestroy() override;

    void OnExplosionAnimationFinished();

private:
    void SetOffEffect();
    /// Lets taps send pieces down again once this pickup's effect has started.
    void ReleaseTaps();

    bool tapsReleased_ = false;
};
