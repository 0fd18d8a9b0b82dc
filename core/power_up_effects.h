#pragma once

/// The power-up effects the game manager's frame loop starts and ends. The power-up module provides
/// a component that implements it; without one no pickup ever falls and slow motion cannot start,
/// so there is nothing to end either.
class PowerUpEffects {
public:
    virtual ~PowerUpEffects() = default;
    /// Drops a pickup of an owned power-up from the top of the play field.
    virtual void CreatePowerUp() = 0;
    /// Ends slow motion: normal time, the clock removed, the music back to speed (gradually or at once).
    virtual void restartSlowmoProperties(bool gradualSpeedUp) = 0;
};
