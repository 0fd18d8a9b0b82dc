/*
 * Offers the rating button only while a store address is set.
 */
#include "frontend/rate_popup.h"

#include "frontend/studio_addresses.h"

void RatePopup::Start() {
    if (engine::GameObject* button = rateButton.get()) {
        button->SetActive(!StudioAddresses::Get(StudioAddresses::kStorePage).empty());
    }
}

void RatePopup::useButtonPressed() {
    // A second press while the popup closes must not open the store again.
    if (isClosing()) return;
    StudioAddresses::OpenSetting(StudioAddresses::kStorePage);
    Popup::useButtonPressed();
}

void RatePopup::backButtonPressed() { Popup::backButtonPressed(); }
