#include "flow/main_screen.h"

#include "bins/trash_can_prefab.h"
#include "bins/trash_can_swiper.h"
#include "canvas/canvas_parts.h"
#include "core/const_vars.h"
#include "core/game_manager_prefab.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/flow_animations.h"
#include "flow/flow_prefabs.h"
#include "flow/game_over_canvas.h"
#include "flow/game_over_menu.h"
#include "flow/hand_tuto_script.h"
#include "flow/screen_setup.h"
#include "frontend/first_difficulty_selection.h"
#include "frontend/main_menu.h"
#include "frontend/main_menu_canvas.h"
#include "frontend/startup_prefabs.h"
#include "hud/hud_prefab.h"
#include "powerups/power_up_animations.h"
#include "powerups/power_up_prefabs.h"
#include "powerups/rushmore_faces.h"
#include "powerups/rushmore_prefab.h"
#include "progression/daily_reward.h"
#include "progression/reward_prefabs.h"
#include "services/cloud_emitter.h"
#include "services/cloud_prefabs.h"
#include "services/sky_controller.h"
#include "services/video_ad_manager.h"
#include "thrower/dino_controller.h"
#include "thrower/dino_prefab.h"

#include <algorithm>

namespace {

using namespace engine;

constexpr Color kNightBlue = Color::FromHex(0x1A2350);
// Back to front on the background layer: sky, the recycle-chain sky, the world, then the monument.
constexpr int kSkyOrder = -20;
constexpr int kWorldOrder = -10;
constexpr float kFloorY = -5.3f;
constexpr float kTriggerLineY = 0.4f;
constexpr float kSwitchSignY = -5.85f;
constexpr float kSkyHeight = 25.6f;
constexpr float kSkyWidth = 7.2f;
constexpr const char* kHandPicture = "Flow/tuto_hand";
constexpr const char* kHandRingPicture = "Menu/hand_tap_ring";
constexpr const char* kMessagePlate = "Flow/tuto_message_plate";
constexpr const char* kTutoTextFont = "Fonts/Dosis-ExtraBold.otf";

SpriteRenderer& Picture(GameObject& object, const std::string& path, const char* layer, int order) {
    auto* picture = object.AddComponent<SpriteRenderer>();
    picture->SetSprite(path);
    picture->sortingLayerName = layer;
    picture->sortingOrder = order;
    return *picture;
}

Camera& MainCamera(Runtime& rt) {
    auto& object = rt.CreateObject("Main Camera");
    object.tag = "MainCamera";
    auto* camera = object.AddComponent<Camera>();
    camera->orthographicSize = kMainCameraSize;
    camera->backgroundColor = kNightBlue;
    // The bomb shakes the view with every piece it takes.
    object.AddComponent<Animator>()->controller = PowerUpAnimations::CameraShake();
    rt.SetClearColor(kNightBlue);
    return *camera;
}

/// The tall sky stands on the bottom of the view and sinks slowly during play.
void Sky(Runtime& rt, const Camera& camera) {
    auto& sky = rt.CreateObject("skyBackground");
    sky.tag = "SkyBackground";
    Picture(sky, "Skies/sky1", "Background", kSkyOrder);
    const float viewWidth = 2.0f * camera.halfWidth();
    sky.transform.localScale = {std::max(1.0f, viewWidth / kSkyWidth), 1.0f};
    sky.transform.localPosition = {0.0f, -camera.orthographicSize + kSkyHeight * 0.5f, 0.0f};
    sky.AddComponent<SkyController>();
}

GameObject& Trigger(Runtime& rt, const char* name, const char* tag, float y, Vector2 size) {
    auto& object = rt.CreateObject(name);
    object.tag = tag;
    object.transform.localPosition = {0.0f, y, 0.0f};
    auto* box = object.AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = size;
    return object;
}

/// The tutorial's hand and message; the guided first game shows them.
void TutorialPieces(Runtime& rt, ScreenSetup& screen) {
    auto& hand = rt.CreateObject("HandTuto");
    auto& picture = rt.CreateObject("HandPicture", &hand.transform);
    Picture(picture, kHandPicture, "handTuto", 2);
    auto& ring = rt.CreateObject("HandRing", &hand.transform);
    Picture(ring, kHandRingPicture, "handTuto", 1);
    ring.SetActive(false);
    hand.transform.localScale = {1.0f, 1.0f};
    hand.AddComponent<Animator>()->controller = HandTutoScript::Animations();
    auto* script = hand.AddComponent<HandTutoScript>();
    hand.SetActive(false);
    screen.handTuto = &hand;

    auto& canvasObject = rt.CreateObject("TutoCanvas");
    canvas_parts::MakeCanvas(canvasObject, 15);
    // The plate carries the message, a little narrower than the plate so that it clears the rim.
    auto& plate = canvas_parts::PictureNode(rt, canvasObject.transform, "TutoPlate", kMessagePlate, canvas_parts::kCentre,
                                            {0.0f, 430.0f}, {980.0f, 260.0f});
    auto* text = canvas_parts::Label(rt, plate.transform, "TutoText", {0.0f, 4.0f}, {860.0f, 190.0f}, 64.0f, canvas_parts::kInk);
    text->wrap = true;
    screen.tutoText = &text->gameObject();
    screen.tutoTextPlate = &plate;
    screen.tutoTextFont = kTutoTextFont;
    script->tutoText = &text->gameObject();
}

void BuildMainScreen(Runtime& rt) {
    // First, so that everything made below finds the game manager from its start.
    if (!GameManagerSingleton::instance) rt.Instantiate(kGameManagerPrefab);

    Camera& camera = MainCamera(rt);
    Sky(rt, camera);
    auto& clouds = rt.CreateObject("CloudEmitter");
    auto* emitter = clouds.AddComponent<CloudEmitter>();
    emitter->cloud1 = kCloud1Prefab;
    emitter->cloud2 = kCloud2Prefab;
    clouds.SetActive(false);

    GameObject* monument = rt.Instantiate(kRushmorePrefab);
    GameObject* dinoObject = rt.Instantiate(kDinoPrefab, {0.0f, kDinoNormalY, 0.0f});
    GameObject* hudObject = rt.Instantiate(kHudPrefab);

    // Darkens the world behind the bins and the pieces while the multiplier or the tutorial runs.
    auto& shade = rt.CreateObject("ShadowOverlay");
    auto& shadePicture = Picture(shade, "Flow/tuto_overlay", "Default", 0);
    shadePicture.drawSize = {2.0f * camera.halfWidth(), 2.0f * camera.orthographicSize};
    shadePicture.color = Color{1.0f, 1.0f, 1.0f, 0.55f};

    // What a piece left in the centre column lands on, and the tutorial's trigger line.
    Trigger(rt, "FloorCollider", "floorCollider", kFloorY, {12.0f, 0.4f});
    Trigger(rt, "BoxCollider", "boxCollider", kTriggerLineY, {12.0f, 0.2f});

    // The bin-switch sign between the front bins, which also reads the swipes along the bin row.
    auto& sign = rt.CreateObject("SwitchCans");
    sign.transform.localPosition = {0.0f, kSwitchSignY, 0.0f};
    Picture(sign, "Flow/switch_sign", "Foreground", 2);
    sign.AddComponent<TrashCanSwiper>();

    // Drops the pickups the game manager asks for and ends slow motion.
    rt.Instantiate(kPlayFieldPowerUpsPrefab);

    GameOverMenu* gameOverMenu = BuildGameOverCanvas(rt);
    const MainMenuParts menu = BuildMainMenuCanvas(rt);

    auto& background = rt.CreateObject(kMainScreenObject);
    background.tag = "MainScreen";
    Picture(background, "Worlds/world1", "Background", kWorldOrder);
    background.AddComponent<Animator>()->controller = FlowAnimations::Background();
    auto* screen = background.AddComponent<ScreenSetup>();
    screen->gameManager = kGameManagerPrefab;
    screen->achievementManager = "AchievementManager";
    screen->ratePopup = "RatePopup";
    screen->otherGamesMenu = "OtherGamesMenu";
    screen->optionsMenu = "OptionsMenu";
    screen->storeMenu = "StoreMenu";
    screen->giftScreen = "GiftScreen";
    screen->pauseMenu = kPauseMenuPrefab;
    screen->pauseMenuObjectives = kPauseMenuObjectivesPrefab;
    screen->mainMenu = &menu.menu->gameObject();
    screen->HUD = hudObject;
    screen->gameOver = &gameOverMenu->gameObject();
    if (dinoObject) screen->dino = dinoObject->GetComponent<DinoController>();
    screen->handTap = menu.tapHand;
    screen->swipeHand = menu.swipeHand;
    screen->switchCans = &sign;
    screen->shadowOverlay = &shade;
    screen->coinText = menu.coinText;
    screen->skyBacks = {"Skies/sky1", "Skies/sky2", "Skies/sky3", "Skies/sky4"};
    screen->cloudEmitter = &clouds;
    screen->recycleChainSky = kRecycleChainSkyPrefab;
    if (monument) screen->rushmore = monument->GetComponent<RushmoreFaces>();
    TutorialPieces(rt, *screen);
    screen->pauseButton = rt.FindIncludingInactive("Pause");

    // Pays for the continue and coin videos the player asks for.
    auto& ads = rt.CreateObject(VideoAdManager::kObjectName);
    auto* adManager = ads.AddComponent<VideoAdManager>();
    adManager->gameOverMenu = gameOverMenu;
    adManager->pauseHold = kPauseHoldPrefab;

    // Asked by the screen after the start-up and on every return to the foreground.
    auto& daily = rt.CreateObject("DailyReward");
    daily.AddComponent<DailyReward>()->dailyPopup = kDailyPopupPrefab;

    // Last, so that it starts after the screen, which lets the thrower open the wardrobe.
    BuildCustomSplash(rt, screen->dino, screen->mainMenu.get());

    menu.menu->mainScreen = screen;
    gameOverMenu->dino = screen->dino;
    gameOverMenu->mainMenu = screen->mainMenu;
    gameOverMenu->hud = hudObject;
}

} // namespace

void RegisterMainScreen(Runtime& runtime) {
    RegisterRushmorePrefab(runtime);
    RegisterPausePrefabs(runtime);
    RegisterCelebrationPrefabs(runtime);
    RegisterRewardPrefabs(runtime);
    RegisterStartupPrefabs(runtime);
    RegisterFirstDifficultySelection(runtime);
    runtime.RegisterScreen(kMainScreen, kMainScreenNumber, BuildMainScreen);
}
