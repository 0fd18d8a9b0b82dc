/*
 * Registers one screen per row of a scene table, each of which replays a single moment of a
 * challenge or prize on the real main screen. Opening one builds the start-up screen plus a
 * persistent director holding a copy of its row. The director's routine waits for the main screen,
 * writes the preferences the moment depends on, then presses the game's own buttons and sets its
 * counters between fixed waits. It returns as soon as the wanted moment is on its way, so later
 * moments build on the steps of earlier ones.
 */
#include "app/dev/challenge_dev_screens.h"

#include "app/dev/dev_start_up.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "flow/game_over_menu.h"
#include "flow/main_screen.h"
#include "flow/screen_setup.h"
#include "flow/startup_screen.h"
#include "frontend/main_menu.h"
#include "platform/storage/preference_store.h"
#include "progression/objective_model.h"
#include "progression/objectives_panel.h"
#include "progression/stored_preferences.h"

#include <algorithm>

namespace app {

namespace {

using namespace engine;

enum class Moment { Panel, Timer, Won, Lost, CostumePrize, LevelPopup, CoinPrize };

struct DevScene {
    const char* screen;
    int number;
    Moment moment;
    /// Position of the challenge level in the shipped list.
    int position;
};

constexpr DevScene kScenes[] = {
    {kChallengePanelDevScreen, 80, Moment::Panel, 3},      {kChallengeTimerDevScreen, 81, Moment::Timer, 2},
    {kChallengeWonDevScreen, 82, Moment::Won, 3},          {kChallengeLostDevScreen, 83, Moment::Lost, 3},
    {kCostumePopupDevScreen, 84, Moment::CostumePrize, 4}, {kLevelPopupDevScreen, 85, Moment::LevelPopup, 0},
    {kCoinPopupDevScreen, 86, Moment::CoinPrize, 0},
};

/// Brings every count of the level's objectives up to its target, as a good game would.
void Reach(GameManagerSingleton& gm, const ObjectiveModel& level, int upTo) {
    // Only the first `upTo` objectives are met: 1 leaves the others as they stand, 3 meets three.
    // The score is only ever raised, while the other counters are overwritten with the target;
    // kinds without a case stay untouched.
    for (int i = 0; i < upTo; ++i) {
        const int target = level.counters[static_cast<std::size_t>(i)];
        switch (level.objectives[static_cast<std::size_t>(i)]) {
        case 0: gm.score = std::max(gm.score, target); break;
        case 6: gm.metalCounter = target; break;
        case 7: gm.totalTwoCombo = target; break;
        case 23: gm.fruitCounter = target; break;
        case 32: gm.sodaCanCounter = target; break;
        default: break;
        }
    }
}

/// Survives the load of the main screen and plays the moment on it.
class ChallengeDevDirector : public Component {
public:
    DevScene scene{};

    void Start() override { StartRoutine(Play()); }

private:
    ScreenSetup* MainScreen() const { return MainScreenComponent<ScreenSetup>(runtime()); }

    // Looks among inactive objects too, so the panel is found while still hidden; null if the
    // object or its component is absent.
    ObjectivesPanel* MenuPanel() const {
        GameObject* panel = runtime().FindIncludingInactive("ChallengePanel");
        return panel ? panel->GetComponent<ObjectivesPanel>() : nullptr;
    }

    GameOverMenu* GameOver() const {
        GameObject* screen = runtime().FindIncludingInactive("GameOver");
        return screen ? screen->GetComponent<GameOverMenu>() : nullptr;
    }

    Routine Play() {
        // The director starts on the start-up screen, so both the screen's name and its controller
        // must be there before anything is touched.
        co_await WaitUntil([this] { return runtime().currentScreen() == kMainScreen && MainScreen(); });
        co_await WaitRealSeconds{0.3f};
        ScreenSetup* screen = MainScreen();
        GameManagerSingleton* gm = GameManagerSingleton::instance;
        if (!screen || !gm) co_return;
        platform::PreferenceStore& prefs = StoredPreferences::Store();
        // A best score out of reach: no new-record celebration over the moment shown.
        prefs.SetInt(ConstVars::NumberedKey(ConstVars::kmaxScoreKey, 1), 5000);

        if (scene.moment == Moment::LevelPopup) {
            screen->playButtonPressed();
            co_await WaitSeconds{2.0f};
            gm->score = 160;
            screen->TriggerGameOver(false);
            co_return;
        }

        // The stored position counts from zero but the key below from one: position 3 marks
        // "objective1_4".
        prefs.SetInt(ObjectivesPanel::kObjectiveLevelKey, scene.position);
        // The panel shows a level partly done, as a player who has tried it before sees it.
        if (scene.moment == Moment::Panel) prefs.SetInt("objective1_" + std::to_string(scene.position + 1), 1);
        screen->PlayButtonPressedObjecives();
        co_await WaitUntil([this] { return MenuPanel() && MenuPanel()->gameObject().activeInHierarchy(); });
        if (scene.moment == Moment::Panel) co_return;
        ObjectivesPanel* panel = MenuPanel();
        panel->PlayButtonPressed();
        ObjectiveModel* level = panel->GetCurrentObjective();
        if (scene.moment == Moment::Timer || !level) co_return;
        co_await WaitSeconds{2.5f};
        if (scene.moment == Moment::Lost) {
            // Meeting just the first objective and then ending the game gives a partly completed
            // loss.
            Reach(*gm, *level, 1);
            co_await WaitSeconds{0.2f};
            screen->TriggerGameOver(false);
            co_return;
        }
        // No game over is triggered here, unlike in the lost scene. The won scene stops at this
        // point; the two prize scenes go on to press the result screen's button.
        Reach(*gm, *level, 3);
        if (scene.moment == Moment::Won) co_return;
        co_await WaitSeconds{1.5f};
        if (GameOverMenu* result = GameOver()) result->ObjectivesPlayButton();
    }
};

void BuildScene(Runtime& rt, const DevScene& scene) {
    // The row is assigned after the component is added, which is in time because Play reads it
    // only after its first waits.
    StartUpWithDirector(rt, "ChallengeDevDirector").AddComponent<ChallengeDevDirector>()->scene = scene;
}

} // namespace

void RegisterChallengeDevScreens(Runtime& runtime) {
    for (const DevScene& scene : kScenes) {
        runtime.RegisterScreen(scene.screen, scene.number, [scene](Runtime& rt) { BuildScene(rt, scene); });
    }
}

} // namespace app
