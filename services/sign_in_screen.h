#pragma once

#include "engine/core/component.h"

#include <string>

namespace engine {
class UIText;
}

/// The local games service's sign-in: the player types a name with the platform's keyboard and
/// confirms it; closing the screen (its button or the back key) signs nobody in. The name is only
/// ever shown as text.
class SignInScreen : public engine::Component {
public:
    engine::ComponentHandle<engine::UIText> nameText;
    /// Shown in the field while it is empty.
    engine::ComponentHandle<engine::UIText> hintText;
    /// Seconds per half-cycle of the caret's blink, on unscaled time (the game may be paused).
    static constexpr float kCaretBlink = 0.5f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OkButtonPressed();
    void CloseButtonPressed();

    const std::string& typedName() const { return name_; }

private:
    void Finish(const std::string& name);
    void Refresh();

    std::string name_;
    float blink_ = 0.0f;
    bool finished_ = false;
};
