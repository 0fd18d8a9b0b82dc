#pragma once

#include "engine/core/component.h"

/// What the about, learn and other-games screens share: while one is open the options screen under
/// it is not drawn, and its back button (or the device's back key) closes it and brings the
/// options screen back.
class InfoScreen : public engine::Component {
public:
    void Start() override;
    void Update() override;
    /// Back sound, the options screen drawn again, and the screen removed.
    void closeScreen();

private:
    void DrawOptions(bool on);
    bool closed_ = false;
};
