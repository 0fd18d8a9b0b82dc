#pragma once

#include "engine/core/component.h"

#include <string>

/// The screen over a paused game: resume (through the resume countdown) or leave for the menu.
/// Made by the main screen's controller while the game clock stands still.
class PauseScreen : public engine::Component {
public:
    /// Template of the resume countdown.
    std::string pauseHold;
    /// The challenge variant's objectives list.
    engine::ObjectHandle objectives;

    void Start() override;
    void Update() override;

    /// Fills the objectives list of the challenge variant.
    void SetObjectives();
    /// Resume.
    void OnPuasePressed();
    void onBackToMainMenu();
};
