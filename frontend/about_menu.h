#pragma once

#include "frontend/info_screen.h"

#include <string>

namespace engine {
class UIText;
}

/// The about screen: the game's name and version, a contact line and a button that writes to us.
class AboutMenu : public InfoScreen {
public:
    engine::ComponentHandle<engine::UIText> title;
    engine::ComponentHandle<engine::UIText> contact;
    engine::ObjectHandle emailButton;

    void Start() override;
    void onBackButtonPressed() { closeScreen(); }
    void onEmailPressed();

    /// The address the e-mail button opens for this support address: an empty subject and body.
    static std::string EmailAddress(const std::string& supportAddress);
    /// Form-encodes the text for an address, with spaces as "%20" rather than "+", which some mail
    /// programs would print.
    static std::string MyEscapeURL(const std::string& text);
};
