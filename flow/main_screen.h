#pragma once

namespace engine {
class Runtime;
}

/// The screen that holds the main menu and the play field. Every return to the menu reloads it.
inline constexpr const char* kMainScreen = "MenuScreen";
inline constexpr int kMainScreenNumber = 1;
/// Half the visible height in world units; the play field's art is laid out for it.
inline constexpr float kMainCameraSize = 6.4f;

/// Registers the main screen and the templates it makes on demand.
void RegisterMainScreen(engine::Runtime& runtime);
