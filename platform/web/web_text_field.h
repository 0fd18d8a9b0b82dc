#pragma once

#include <string>

namespace engine {
class TextInput;
}

namespace platform {

/// A field that wants typed text (the sign-in name) gets a real input element of the page while it
/// is active: focused, it brings up the phone's keyboard, with its composition and its corrections.
/// The element's text is handed to the game as typed characters and backspaces; the game keeps and
/// limits it and draws it as plain text.
class WebTextField {
public:
    /// `maxCharacters`: what the element lets the player type, the game's own limit.
    explicit WebTextField(int maxCharacters) : maxCharacters_(maxCharacters) {}

    /// Shows or hides the element as the field is active, and hands over what changed in it; once a
    /// frame, after the platform's events.
    void Follow(engine::TextInput& text);

private:
    int maxCharacters_;
    bool shown_ = false;
    std::string value_;
};

} // namespace platform
