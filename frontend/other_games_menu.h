#pragma once

#include "frontend/info_screen.h"

/// The studio's other game, with a button to its page in the application store.
class OtherGamesMenu : public InfoScreen {
public:
    static constexpr const char* kTag = "OtherGamesMenu";
    engine::ObjectHandle gameButton;

    void Awake() override;
    void Start() override;
    void backButtonPressed() { closeScreen(); }
    void otherGameButtonPressed();
};
