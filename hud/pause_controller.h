#pragma once

/// The main screen's controller as the pause button reaches it.
class PauseController {
public:
    virtual ~PauseController() = default;
    virtual void pauseGamePlay(bool isObjectiveMode) = 0;
};
