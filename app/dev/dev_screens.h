#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Registers the screens for development (opened with --start-screen, or ?screen= in a browser) and
/// the runtime's demo. None of the game's own screens leads to them, so the game's registration
/// leaves them out.
void RegisterDevScreens(engine::Runtime& runtime);

} // namespace app
