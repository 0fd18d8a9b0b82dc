#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Name of the runtime's demo screen, shown until the game's own screens exist.
inline constexpr const char* kDemoScreen = "Startup";
/// Out of the way of the game's own screens (start-up 0, main screen 1).
inline constexpr int kDemoScreenNumber = 99;
inline constexpr const char* kDemoDocument = "Demo/demo.json";
/// Stored preference: how many times the player has pressed the demo's Drop button, ever.
inline constexpr const char* kDemoDropsPreference = "demoDrops";

/// Registers the demo screen: sprites, a drifting cloud, text, a button and falling bodies caught by a
/// trigger, so that every part of the runtime can be seen and driven from outside.
void RegisterDemoScreen(engine::Runtime& runtime);

} // namespace app
