#pragma once

#include "engine/core/component.h"

namespace engine {
class Runtime;
}

/// The small screen the application starts on: it selects world 1 on the first run, loads the
/// language table and opens the main screen as soon as the table is ready.
inline constexpr const char* kStartupScreen = "StartupScreen";
inline constexpr int kStartupScreenNumber = 0;

/// The start-up screen's controller.
class StartupManager : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine OpenMainScreenWhenReady();
};

void RegisterStartupScreen(engine::Runtime& runtime);
