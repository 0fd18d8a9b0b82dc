#pragma once

/// What the power-ups ask of the main screen's controller (the component on the object tagged
/// "MainScreen"): shields and doubled points go to its bins, the recycle chain changes its sky.
/// Until a controller implements it the calls find nobody and nothing happens.
class PowerUpPlayField {
public:
    virtual ~PowerUpPlayField() = default;
    /// Every live bin gets a shield that takes one wrong piece.
    virtual void ActivateShields() = 0;
    /// Every live bin doubles its points (for 12 s when switched on).
    virtual void ActivateMultiplier(bool activate) = 0;
    /// The recycle chain's sky behind the world, and the world tinted.
    virtual void showRecycleChainSky() = 0;
};
