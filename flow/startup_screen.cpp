/*
 * Builds the first screen from a camera, a logo and a controller object, then brings up the
 * services the game needs. The controller's Start creates whichever of the three singletons does
 * not exist yet, asks for the language table and leaves a routine polling for it. That routine
 * loads the main screen once the localization manager reports ready.
 */
#include "flow/startup_screen.h"

#include "core/game_manager_prefab.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "flow/main_screen.h"
#include "platform/services/platform_services.h"
#include "progression/player_state.h"
#include "services/localization_manager.h"
#include "services/localization_manager_prefab.h"
#include "services/sound_manager.h"
#include "services/sound_manager_prefab.h"

namespace {

constexpr engine::Color kNightBlue = engine::Color::FromHex(0x1A2350);

void BuildStartupScreen(engine::Runtime& rt) {
    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->orthographicSize = kMainCameraSize;
    camera->backgroundColor = kNightBlue;
    rt.SetClearColor(kNightBlue);

    auto& logo = rt.CreateObject("Logo");
    auto* picture = logo.AddComponent<engine::SpriteRenderer>();
    picture->SetSprite("Menu/title_banner");
    picture->sortingLayerName = "Foreground";

    rt.CreateObject("Startup").AddComponent<StartupManager>();
}

} // namespace

void StartupManager::Start() {
    engine::Runtime& rt = runtime();
    if (!SoundManager::instance) rt.Instantiate(kSoundManagerPrefab);
    if (!LocalizationManager::instance) rt.Instantiate(kLocalizationManagerPrefab);

    // Runs before the game manager is created, so whatever the manager reads while starting finds
    // these defaults in place.
    PlayerState::ApplyWorldDefaultsAtStart();
    // The instance is read after the creation above. If there is still none, no table is requested
    // and the routine goes on waiting.
    if (LocalizationManager* texts = LocalizationManager::instance) {
        texts->LoadLocalizedText(LocalizationManager::TableFileName(platform::PlatformServices::Current().languageName));
    }
    if (!GameManagerSingleton::instance) rt.Instantiate(kGameManagerPrefab);
    StartRoutine(OpenMainScreenWhenReady());
}

engine::Routine StartupManager::OpenMainScreenWhenReady() {
    // Checks before it yields, so a table that is already loaded opens the main screen without a
    // frame's wait.
    for (;;) {
        if (LocalizationManager::instance && LocalizationManager::instance->GetIsReady()) {
            runtime().LoadScreen(kMainScreen);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void RegisterStartupScreen(engine::Runtime& runtime) {
    runtime.RegisterScreen(kStartupScreen, kStartupScreenNumber, BuildStartupScreen);
}
