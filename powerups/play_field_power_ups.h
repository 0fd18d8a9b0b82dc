#pragma once

#include "core/power_up_effects.h"
#include "engine/core/component.h"

/// The power-ups of the main screen: drops the pickups the game manager's window asks for and
/// ends slow motion when its time is up or a game is reset.
class PlayFieldPowerUps : public engine::Component, public PowerUpEffects {
public:
    /// Pickups fall in one of these two columns, from above the view.
    static constexpr float kDropX = 1.3f;
    static constexpr float kDropY = 7.0f;
    static constexpr float kDropZ = 1.0f;

    void CreatePowerUp() override;
    void restartSlowmoProperties(bool gradualSpeedUp) override;
};
