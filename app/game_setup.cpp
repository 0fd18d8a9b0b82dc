#include "app/game_setup.h"

#include "app/demo/demo_screen.h"
#include "engine/core/runtime.h"
#include "services/localization_manager_prefab.h"
#include "services/sound_manager_prefab.h"

namespace app {

GameRegistration RegisterGame(engine::Runtime& runtime) {
    runtime.SetSortingLayers({"Background", "Default", "Garbage", "Foreground"});
    RegisterSoundManagerPrefab(runtime);
    RegisterLocalizationManagerPrefab(runtime);
    RegisterDemoScreen(runtime);
    return {kDemoScreen, {kDemoDocument}};
}

} // namespace app
