#include "app/game_setup.h"

#include "engine/core/runtime.h"

namespace app {

const char* RegisterGame(engine::Runtime& runtime) {
    (void)runtime;
    return "Startup";
}

} // namespace app
