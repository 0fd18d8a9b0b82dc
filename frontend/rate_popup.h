#pragma once

#include "progression/popup.h"

/// Asks once for a rating in the application store.
class RatePopup : public Popup {
public:
    engine::ObjectHandle rateButton;

    void Start() override;
    /// Opens the game's store page, then closes.
    void useButtonPressed() override;
    void backButtonPressed() override;
};
