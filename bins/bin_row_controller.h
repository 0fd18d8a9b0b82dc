#pragma once

/// What the bins ask of the main screen's controller (the component on the object named
/// "Background") besides the end of a game: whether play is paused, the turning of the bin ring,
/// and the tutorial's highlighting of the bins. Until the screen's controller implements it, the
/// bins find nobody and those calls do nothing.
class BinRowController {
public:
    virtual ~BinRowController() = default;
    virtual bool IsPaused() const = 0;
    /// Turns the ring of live bins: 1 right, 0 left.
    virtual void switchCansButtonPressed(int switchDirection) = 0;
    /// Shows one stage of the tutorial's bin highlighting.
    virtual void setTrashCansShadowForTutorial(int stage) = 0;
};
