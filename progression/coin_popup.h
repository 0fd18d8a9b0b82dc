#pragma once

#include "progression/modal_popup.h"

/// The first bonus of the main menu: it leads to the gift dumpster, or is dismissed.
class CoinPopup : public ModalPopup {
public:
    void Update() override;

    /// Opens the gift dumpster as the menu's gift button does, then closes.
    void openButtonPressed();
    /// Also the back key.
    void backButtonPressed();
};
