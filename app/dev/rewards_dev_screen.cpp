#include "app/dev/rewards_dev_screen.h"

#include "app/dev/dev_start_up.h"
#include "core/const_vars.h"
#include "core/main_screen_component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "flow/main_screen.h"
#include "flow/screen_setup.h"
#include "flow/startup_screen.h"
#include "platform/storage/preference_store.h"
#include "progression/daily_popup.h"
#include "progression/gift_dumpster.h"
#include "progression/reward_prefabs.h"
#include "progression/stored_preferences.h"
#include "progression/timed_gift_controller.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

namespace {

using namespace engine;

enum class Scene { DailyCoins, DailyCostume, GiftCountdown, GiftReady, GiftClosed, GiftShake, GiftCoins, GiftCostume };

struct DevScene {
    const char* screen;
    int number;
    Scene scene;
};

constexpr DevScene kScenes[] = {
    {kDailyCoinsDevScreen, 80, Scene::DailyCoins},      {kDailyCostumeDevScreen, 81, Scene::DailyCostume},
    {kGiftCountdownDevScreen, 82, Scene::GiftCountdown}, {kGiftReadyDevScreen, 83, Scene::GiftReady},
    {kGiftClosedDevScreen, 84, Scene::GiftClosed},       {kGiftShakeDevScreen, 85, Scene::GiftShake},
    {kGiftCoinsDevScreen, 86, Scene::GiftCoins},         {kGiftCostumeDevScreen, 87, Scene::GiftCostume},
};

/// A streak with no daily costume of its own, and the one of the first daily costume.
constexpr int kCoinStreak = 2;
constexpr int kCostumeStreak = 3;
/// The gift costume every costume prize of these screens is.
constexpr int kShownGiftCostume = 25;
constexpr int kGiftCostumes[] = {24, 25, 26, 27};
/// 12:34 on the countdown: both digits of each field differ, so a cut-off one shows.
constexpr float kCountdownSeconds = 12 * 60 + 34.5f;

/// Survives the load of the main screen and plays the scene on it.
class RewardsDevDirector : public Component {
public:
    Scene scene = Scene::DailyCoins;

    void Awake() override {
        // A player past the first bonus popup (the gift button works) with a few coins; the daily
        // check asks no service headless, so only this screen counts a day.
        platform::PreferenceStore& prefs = StoredPreferences::Store();
        prefs.SetInt(TimedGiftController::kFirstBonusPopupKey, 1);
        prefs.SetInt("ownedCoins", 240);
        const bool ready = scene != Scene::GiftCountdown;
        prefs.SetInt(TimedGiftController::kGiftActiveKey, ready ? 1 : 0);
        if (scene == Scene::GiftCoins) {
            for (int id : kGiftCostumes) prefs.SetInt(ConstVars::kAchievementKey + std::to_string(id), 1);
        }
    }

    void Start() override { StartRoutine(Play()); }

private:
    ScreenSetup* MainScreen() const { return MainScreenComponent<ScreenSetup>(runtime()); }

    Routine Play() {
        co_await WaitUntil([this] {
            return runtime().currentScreen() == kMainScreen && MainScreen() && TimedGiftController::Find(runtime());
        });
        co_await WaitRealSeconds{0.3f};
        ScreenSetup* screen = MainScreen();
        if (!screen) co_return;
        platform::PreferenceStore& prefs = StoredPreferences::Store();
        switch (scene) {
        case Scene::DailyCoins:
        case Scene::DailyCostume: {
            prefs.SetInt(ConstVars::kConsecutiveDays, scene == Scene::DailyCoins ? kCoinStreak : kCostumeStreak);
            // As the daily check does when it counts a day.
            if (GameObject* popup = runtime().Instantiate(kDailyPopupPrefab)) {
                if (auto* daily = popup->GetComponent<DailyPopup>()) daily->configureDailyPopup();
            }
            co_return;
        }
        case Scene::GiftCountdown:
            if (TimedGiftController* gift = TimedGiftController::Find(runtime())) gift->SetTimer(kCountdownSeconds);
            co_return;
        case Scene::GiftReady:
            co_return;
        default:
            break;
        }
        screen->giftButtonPressed();
        co_await NextFrame{};
        GameObject* object = runtime().Find("GiftDumpster");
        GiftDumpster* gift = object ? object->GetComponent<GiftDumpster>() : nullptr;
        if (!gift || scene == Scene::GiftClosed) co_return;
        if (scene == Scene::GiftCostume) {
            gift->drawPrize = [](Random&, const std::vector<CostumeModel>& costumes) -> std::optional<CostumeModel> {
                for (const CostumeModel& record : costumes) {
                    if (record.id == kShownGiftCostume) return record;
                }
                return std::nullopt;
            };
        }
        co_await WaitRealSeconds{0.5f};
        Log::Info("rewards dev: the gift is opened at frame " + std::to_string(time().frameCount));
        gift->buyButtonPressed();
    }
};

void BuildScene(Runtime& rt, const DevScene& scene) {
    StartUpWithDirector(rt, "RewardsDevDirector").AddComponent<RewardsDevDirector>()->scene = scene.scene;
}

} // namespace

void RegisterRewardsDevScreens(Runtime& runtime) {
    for (const DevScene& scene : kScenes) {
        runtime.RegisterScreen(scene.screen, scene.number, [scene](Runtime& rt) { BuildScene(rt, scene); });
    }
}

} // namespace app
