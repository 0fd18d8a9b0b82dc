#pragma once

namespace engine {
class Runtime;
}

namespace app {

/// Registers every screen and template of the game with the runtime and returns the first screen's name.
const char* RegisterGame(engine::Runtime& runtime);

} // namespace app
