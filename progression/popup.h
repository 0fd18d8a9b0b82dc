#pragma once

#include "progression/modal_popup.h"

/// A simple popup with a confirming button and a back button; the back key is its back button.
/// Kinds of popup change what either button does by overriding it.
class Popup : public ModalPopup {
public:
    void Update() override;

    /// Button sound, then close.
    virtual void useButtonPressed();
    /// Back-button sound, then close.
    virtual void backButtonPressed();
};
