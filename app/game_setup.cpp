#include "app/game_setup.h"

#include "bins/trash_can_prefab.h"
#include "catalogue/store_menu_prefab.h"
#include "core/game_manager_prefab.h"
#include "engine/core/runtime.h"
#include "flow/main_screen.h"
#include "flow/startup_screen.h"
#include "garbage/garbage_prefabs.h"
#include "hud/hud_prefab.h"
#include "powerups/power_up_prefabs.h"
#include "progression/achievement_manager_prefab.h"
#include "progression/reward_popup_prefabs.h"
#include "services/cloud_prefabs.h"
#include "services/games_service_prefabs.h"
#include "services/house_video_screen.h"
#include "services/localization_manager_prefab.h"
#include "services/sound_manager_prefab.h"
#include "thrower/dino_prefab.h"

namespace app {

GameRegistration RegisterGame(engine::Runtime& runtime) {
    // Back to front. The thrower's face goes behind its costume ("DinoFaces") or in front of it
    // ("DinoFaceFront"); hidden bins stand "Behind", front bins on "TrashCan", under the garbage that
    // drops into them: their front lips are drawn over it ("Foreground").
    runtime.SetSortingLayers({"Background", "Default", "Behind", "Dino", "DinoFaces", "DinoCostume", "DinoFaceFront",
                              "TrashCan", "Garbage", "Foreground", "handTuto"});
    RegisterSoundManagerPrefab(runtime);
    RegisterLocalizationManagerPrefab(runtime);
    RegisterGameManagerPrefab(runtime);
    RegisterGarbagePrefabs(runtime);
    RegisterDinoPrefab(runtime);
    RegisterTrashCanPrefabs(runtime);
    RegisterHudPrefabs(runtime);
    RegisterPowerUpPrefabs(runtime);
    RegisterCloudPrefabs(runtime);
    RegisterGamesServicePrefabs(runtime);
    RegisterHouseVideoPrefab(runtime);
    RegisterStoreMenuPrefab(runtime);
    RegisterAchievementManagerPrefab(runtime);
    RegisterRewardPopupPrefabs(runtime);
    RegisterMainScreen(runtime);
    RegisterStartupScreen(runtime);
    // The English table is every other table's fallback: without it no text can be shown.
    return {kStartupScreen, {"localizedText_English.json"}};
}

} // namespace app
