#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// A development screen: the bare play field of basic, with the thrower throwing and the pieces
/// answering swipes and taps, before the menus and bins exist. Opened with --start-screen PlayDev.
inline constexpr const char* kPlayDevScreen = "PlayDev";
inline constexpr int kPlayDevScreenNumber = 90;
/// Half the visible height in world units; the play field's art is laid out for it.
inline constexpr float kPlayDevCameraSize = 6.4f;

void RegisterPlayDevScreen(engine::Runtime& runtime);

} // namespace app
