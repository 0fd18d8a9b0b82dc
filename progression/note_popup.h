#pragma once

#include "progression/popup.h"

/// A notice with one button; the button and the back key both dismiss it.
class NotePopup : public Popup {
public:
    void onButtonPressed();
};
