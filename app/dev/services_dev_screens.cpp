#include "app/dev/services_dev_screens.h"

#include "app/dev/dev_start_up.h"
#include "engine/core/runtime.h"
#include "flow/main_screen.h"
#include "frontend/main_menu.h"
#include "platform/storage/preference_store.h"
#include "progression/stored_preferences.h"
#include "services/games_service.h"
#include "services/local_games_service.h"
#include "services/rewarded_video_service.h"

#include <cstdint>
#include <string>

namespace app {

namespace {

using namespace engine;

enum class Scene { SignIn, Leaderboard, HouseVideo };

struct DevScene {
    const char* screen;
    int number;
    Scene scene;
};

constexpr DevScene kScenes[] = {
    {kSignInDevScreen, 110, Scene::SignIn},
    {kLeaderboardDevScreen, 111, Scene::Leaderboard},
    {kHouseVideoDevScreen, 112, Scene::HouseVideo},
};

/// What the player types on the sign-in screen, as the keyboard hands it over.
constexpr const char* kTypedName = "Ana Lima";
/// A few games of each ranked mode: ranks, and a mode with only one score.
constexpr std::int64_t kBasicScores[] = {412, 268, 150, 95, 31};
constexpr std::int64_t kProScores[] = {186, 74};
constexpr std::int64_t kMasterScores[] = {52};

class ServicesDevDirector : public Component {
public:
    Scene scene = Scene::SignIn;

    void Awake() override {
        if (scene == Scene::Leaderboard) StoredPreferences::Store().SetString(LocalGamesService::kPlayerKey, kTypedName);
    }

    void Start() override { StartRoutine(Play()); }

private:
    Routine Play() {
        co_await WaitUntil([this] { return runtime().currentScreen() == kMainScreen && runtime().FindComponent<MainMenu>(); });
        co_await WaitRealSeconds{0.3f};
        MainMenu* menu = runtime().FindComponent<MainMenu>();
        if (!menu) co_return;
        switch (scene) {
        case Scene::SignIn:
            // Signed out: the trophy opens the sign-in screen, which asks the keyboard for text.
            menu->LeaderboardButtonPressed();
            co_await WaitUntil([this] { return runtime().input().text().active(); });
            runtime().input().text().QueueText(kTypedName);
            co_return;
        case Scene::Leaderboard: {
            GamesService& service = GamesService::Current();
            for (const std::int64_t score : kBasicScores) service.ReportScore(GamesServiceIds::leaderboard_basic, score);
            for (const std::int64_t score : kProScores) service.ReportScore(GamesServiceIds::leaderboard_pro, score);
            for (const std::int64_t score : kMasterScores) service.ReportScore(GamesServiceIds::leaderboard_master, score);
            menu->LeaderboardButtonPressed();
            co_return;
        }
        case Scene::HouseVideo:
            // As the gift dumpster's coin button does, without paying anything when it ends.
            RewardedVideoService::Current().Show([](RewardedVideoResult) {});
            co_return;
        }
    }
};

void BuildScene(Runtime& rt, const DevScene& scene) {
    StartUpWithDirector(rt, "ServicesDevDirector").AddComponent<ServicesDevDirector>()->scene = scene.scene;
}

} // namespace

void RegisterServicesDevScreens(Runtime& runtime) {
    for (const DevScene& scene : kScenes) {
        runtime.RegisterScreen(scene.screen, scene.number, [scene](Runtime& rt) { BuildScene(rt, scene); });
    }
}

} // namespace app
