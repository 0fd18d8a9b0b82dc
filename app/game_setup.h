#pragma once

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

/// What the game tells the session about itself when it registers.
struct GameRegistration {
    std::string firstScreen;
    /// Documents the game cannot run without; checked before the first screen opens.
    std::vector<std::string> requiredDocuments;
};

/// Registers every screen and template of the game with the runtime; the screens for development are
/// registered apart (app/dev/dev_screens.h).
GameRegistration RegisterGame(engine::Runtime& runtime);

} // namespace app
