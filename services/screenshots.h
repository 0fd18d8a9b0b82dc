#pragma once

#include "engine/core/component.h"

/// The developer's capture key: space writes the screen as "screenshot.png" into the user data
/// folder, for pictures of the game as it runs. Nothing is shared.
class Screenshots : public engine::Component {
public:
    static constexpr const char* kFileName = "screenshot.png";

    void Update() override;
};
