#pragma once

#include "engine/core/component.h"

/// What every popup of the game shares: it is closed by removing it, it answers the device's back
/// key only while it is the popup being looked at (not while it plays its way out), and not in the
/// frame it was made in, since the key that closed the previous popup of a chain would close it too.
class ModalPopup : public engine::Component {
public:
    /// Objects of popups carry this tag, so that the screen under them leaves the back key to them.
    static constexpr const char* kPopupTag = "Popup";

    void Awake() override;
    /// Removes the popup.
    void Close();
    bool isClosing() const { return closing_; }

protected:
    /// The back key went down this frame and this popup may take it.
    bool BackKeyForMe() const;
    void MarkClosing() { closing_ = true; }

private:
    bool closing_ = false;
    long long openedFrame_ = -1;
};
