#pragma once

/// What the gameplay asks of the main screen's controller (the component on the object named
/// "Background" and tagged "MainScreen"). The screen's controller implements it; until one exists
/// the calls find nobody and nothing happens.
class PlayFieldController {
public:
    virtual ~PlayFieldController() = default;
    /// The game has been lost: a wrong piece in a bin, or a piece left in the centre column.
    virtual void TriggerGameOver(bool isObjectiveMode) = 0;
    /// The recycle chain is over: back to the world's own background.
    virtual void ShowNormalBackground() = 0;
};
