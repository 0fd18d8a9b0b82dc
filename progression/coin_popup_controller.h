#pragma once

#include "progression/modal_popup.h"

#include <string>

namespace engine {
class UIText;
}

/// The coins of a won challenge: pays them the moment it shows them. It has only its OK button;
/// the back key leaves it alone, so that the prize is seen.
class CoinPopupController : public ModalPopup {
public:
    engine::ComponentHandle<engine::UIText> title;
    engine::ComponentHandle<engine::UIText> bonus;

    void Start() override;

    /// Shows the amount and adds it to the wallet at once.
    void SetCoinBonus(int coinBonus);
    void SetTitle(const std::string& text);
    void OkButtonPressed();
};
