#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Name of the runtime's demo screen, shown until the game's own screens exist.
inline constexpr const char* kDemoScreen = "Startup";
inline constexpr const char* kDemoDocument = "Demo/demo.json";

/// Registers the demo screen: sprites, a drifting cloud, text, a button and falling bodies caught by a
/// trigger, so that every part of the runtime can be seen and driven from outside.
void RegisterDemoScreen(engine::Runtime& runtime);

} // namespace app
