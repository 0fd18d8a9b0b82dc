#include "app/game_setup.h"

#include "app/demo/demo_screen.h"
#include "engine/core/runtime.h"

namespace app {

GameRegistration RegisterGame(engine::Runtime& runtime) {
    runtime.SetSortingLayers({"Background", "Default", "Garbage", "Foreground"});
    RegisterDemoScreen(runtime);
    return {kDemoScreen, {kDemoDocument}};
}

} // namespace app
