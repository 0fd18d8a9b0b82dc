#pragma once

#include "engine/core/component.h"

namespace engine {
class UIText;
}

class ScreenSetup;

/// The resume countdown: 4, 3, 2, 1 with a tick each, then the game clock runs again. It counts on
/// the fixed physics step, which goes on while the game clock stands still.
class PauseHold : public engine::Component {
public:
    static constexpr int kStartTime = 4;

    /// Whole numbers still to tick.
    int totalTime = kStartTime;
    float timeInSecs = static_cast<float>(kStartTime);
    float timeAcceleration = 2.5f;
    engine::ComponentHandle<engine::UIText> timer;
    engine::ComponentHandle<ScreenSetup> mainScreen;

    void Awake() override;
    void Update() override;
};
