#pragma once

#include "progression/modal_popup.h"

/// The partner campaign behind the eco button: its button opens the campaign's web site and the
/// popup stays, so the player can come back to it.
class VuzUruPopup : public ModalPopup {
public:
    engine::ObjectHandle campaignButton;

    void Start() override;
    void Update() override;
    void OnVuzUruPopup();
    void onBackButtonPressed();
};
