#include "app/dev/power_ups_dev_screen.h"

#include "app/dev/dev_start_up.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "flow/main_screen.h"
#include "flow/screen_setup.h"
#include "flow/startup_screen.h"
#include "platform/storage/preference_store.h"
#include "powerups/power_up.h"
#include "powerups/power_up_type.h"
#include "progression/stored_preferences.h"

#include <string>

namespace app {

namespace {

using namespace engine;

/// What a dev screen shows: a pickup to tap (or none: the rain), and how long it falls first.
struct DevScene {
    const char* screen;
    int number;
    int kind;
    bool tap;
};

constexpr DevScene kScenes[] = {
    {kPickupDevScreen, 92, PowerUpType::slowmo, false},
    {kBombDevScreen, 93, PowerUpType::bomb, true},
    {kChainDevScreen, 94, PowerUpType::chain, true},
    {kShieldDevScreen, 95, PowerUpType::heart, true},
    {kMultiplierDevScreen, 96, PowerUpType::multiplier, true},
    {kSlowmoDevScreen, 97, PowerUpType::slowmo, true},
    {kRainDevScreen, 98, -1, false},
};

// Seconds of play before the pickup drops, so that the thrower has a few pieces in the air.
constexpr float kPlayBeforePickup = 3.5f;
// The pickup is tapped when it has fallen to this height.
constexpr float kTapHeight = 1.2f;

/// Survives the load of the main screen and plays the scene on it.
class PowerUpsDevDirector : public Component {
public:
    DevScene scene{};

    void Start() override { StartRoutine(Play()); }

private:
    ScreenSetup* MainScreen() const { return MainScreenComponent<ScreenSetup>(runtime()); }

    Routine Play() {
        co_await WaitUntil([this] { return runtime().currentScreen() == kMainScreen && MainScreen(); });
        co_await WaitRealSeconds{0.3f};
        ScreenSetup* screen = MainScreen();
        GameManagerSingleton* gm = GameManagerSingleton::instance;
        if (!screen || !gm) co_return;
        platform::PreferenceStore& prefs = StoredPreferences::Store();
        for (int number = 1; number <= PowerUpType::kKinds; ++number) {
            prefs.SetInt(ConstVars::NumberedKey(ConstVars::kPowerupKey, number), 1);
        }
        // A best score out of reach: the game-over screen shows the rain, not a new record.
        prefs.SetInt(ConstVars::NumberedKey(ConstVars::kmaxScoreKey, 1), 120);
        screen->playButtonPressed();
        co_await WaitSeconds{kPlayBeforePickup};

        if (!PowerUpType::IsKind(scene.kind)) {
            gm->score = 0;
            screen->TriggerGameOver(false);
            co_return;
        }
        gm->availablePowerUps = {scene.kind};
        gm->CreatePowerUp();
        const ObjectHandle pickup = gm->powerUpHolder;
        if (!scene.tap) co_return;
        co_await WaitUntil([&pickup] { return !pickup || pickup->transform.position().y < kTapHeight; });
        if (PowerUp* target = pickup ? pickup->GetComponent<PowerUp>() : nullptr) {
            Log::Info("power-ups dev: pickup tapped at frame " + std::to_string(time().frameCount));
            target->OnTapped();
        }
    }
};

void BuildScene(Runtime& rt, const DevScene& scene) {
    StartUpWithDirector(rt, "PowerUpsDevDirector").AddComponent<PowerUpsDevDirector>()->scene = scene;
}

} // namespace

void RegisterPowerUpsDevScreens(Runtime& runtime) {
    for (const DevScene& scene : kScenes) {
        runtime.RegisterScreen(scene.screen, scene.number, [scene](Runtime& rt) { BuildScene(rt, scene); });
    }
}

} // namespace app
