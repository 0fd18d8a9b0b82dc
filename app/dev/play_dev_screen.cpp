#include "app/dev/play_dev_screen.h"

#include "app/dev/dev_picture.h"
#include "core/const_vars.h"
#include "core/game_manager_prefab.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "core/play_field_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "services/sprite_background_scaler.h"
#include "thrower/dino_controller.h"
#include "thrower/dino_prefab.h"

namespace app {

namespace {

using namespace engine;

/// Plays endless basic games on the bare play field: throws start shortly after the screen opens,
/// and a lost game starts again after a moment. Stands in for the main screen's controller so that
/// the gameplay can be watched and played before the menus exist.
class PlayDevController : public Component, public PlayFieldController {
public:
    int mode = 1;

    void Start() override { StartRoutine(StartGame()); }

    void TriggerGameOver(bool /*isObjectiveMode*/) override {
        GameManagerSingleton* gm = GameManagerSingleton::instance;
        if (!gm || gm->gameOver) return;
        gm->gameOver = true;
        Log::Info("play dev: game over at score " + std::to_string(gm->score));
        if (DinoController* dino = Thrower()) {
            dino->canThrowGarbage = false;
            dino->PlayGameOverDino();
        }
        StartRoutine(Restart());
    }

    void ShowNormalBackground() override {}

private:
    static constexpr float kStartDelay = 0.6f;
    static constexpr float kRestartDelay = 2.0f;

    DinoController* Thrower() const {
        GameObject* object = runtime().Find(kDinoPrefab);
        return object ? object->GetComponent<DinoController>() : nullptr;
    }

    Routine StartGame() {
        if (DinoController* dino = Thrower()) dino->PlayDinoWalk();
        co_await WaitSeconds{kStartDelay};
        GameManagerSingleton* gm = GameManagerSingleton::instance;
        if (!gm) co_return;
        // The dev field skips the tutorial: it plays the mode straight away.
        gm->isTuto = false;
        gm->ResetGameStateProperties(false);
        gm->SetDifficultyConfig(mode);
        gm->gameOver = false;
        gm->isGameplay = true;
        if (DinoController* dino = Thrower()) dino->GameStarAnimation(true);
    }

    Routine Restart() {
        co_await WaitSeconds{kRestartDelay};
        if (DinoController* dino = Thrower()) {
            dino->SetDinoAnimationSpeed(1.0f);
            dino->garbage = {};
        }
        GameManagerSingleton* gm = GameManagerSingleton::instance;
        if (!gm) co_return;
        gm->ResetGameStateProperties(false);
        gm->SetDifficultyConfig(mode);
        gm->gameOver = false;
        gm->isGameplay = true;
        if (DinoController* dino = Thrower()) dino->startThrowingGarbage(true);
    }
};

/// A bin picture with a trigger of its colour: pieces steered over it drop in and are gone. It
/// judges nothing; the real bins do that.
void StandInBin(Runtime& rt, const char* picture, const char* tag, float x) {
    auto& bin = DevPicture(rt, "DevBin", picture, {x, ConstVars::yPos, 0.0f}, 110.0f, "TrashCan");
    bin.tag = tag;
    auto* mouth = bin.AddComponent<BoxCollider2D>();
    mouth->isTrigger = true;
    mouth->size = {1.2f, 1.4f};
}

void BuildPlayDev(Runtime& rt) {
    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto* camera = cameraObject.AddComponent<Camera>();
    camera->orthographicSize = kPlayDevCameraSize;

    auto& background = DevPicture(rt, kMainScreenObject, "Worlds/world1", {}, 100.0f, "Background", -10);
    background.tag = "MainScreen";
    background.AddComponent<SpriteBackgroundScaler>();
    background.AddComponent<PlayDevController>();

    if (!GameManagerSingleton::instance) rt.Instantiate(kGameManagerPrefab);
    rt.Instantiate(kDinoPrefab, {0.0f, kDinoNormalY, 0.0f});

    StandInBin(rt, "Bins/green_open", "GarbageType1", ConstVars::klvl2Position1);
    StandInBin(rt, "Bins/red_open", "GarbageType2", ConstVars::klvl2Position2);

    // What a piece left in the centre column meets: the end of the game.
    auto& floor = rt.CreateObject("FloorCollider");
    floor.tag = "floorCollider";
    floor.transform.localPosition = {0.0f, -5.3f, 0.0f};
    auto* floorBox = floor.AddComponent<BoxCollider2D>();
    floorBox->isTrigger = true;
    floorBox->size = {12.0f, 0.4f};

    // The tutorial's trigger line; outside the tutorial pieces pass it by.
    auto& line = rt.CreateObject("BoxCollider");
    line.tag = "boxCollider";
    line.transform.localPosition = {0.0f, ConstVars::ScaleFactor() < ConstVars::longScreenAspect ? -0.2f : 0.4f, 0.0f};
    auto* lineBox = line.AddComponent<BoxCollider2D>();
    lineBox->isTrigger = true;
    lineBox->size = {12.0f, 0.2f};
}

} // namespace

void RegisterPlayDevScreen(Runtime& runtime) { runtime.RegisterScreen(kPlayDevScreen, kPlayDevScreenNumber, BuildPlayDev); }

} // namespace app
