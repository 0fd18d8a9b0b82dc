/*
 * Builds the object tree of the game-over screen in code and connects it to a GameOverMenu
 * component. BuildGameOverCanvas makes the root with its canvas, animator and menu first, then
 * passes the menu and a handle to it to the two panel builders, which add their nodes and store
 * handles to the parts the menu changes later. Button callbacks reach the menu through that
 * handle. Pictures, colours and template names that the menu needs while running are filled in
 * last. Which parts show is decided by the menu, from its Start on.
 */
#include "flow/game_over_canvas.h"

#include "canvas/canvas_parts.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/flow_animations.h"
#include "flow/flow_prefabs.h"
#include "flow/game_over_menu.h"
#include "progression/challenge_result_label.h"
#include "progression/objectives_panel_prefab.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Over the heads-up display (order 10), under the pause screens.
constexpr int kGameOverOrder = 20;
// Shared by the continue, options and result panels, so that they take each other's place. Y grows
// upwards, so they sit 70 units below the centre.
constexpr float kPanelY = -70.0f;

/// A button that calls one of the screen's operations while the screen exists.
UIButton* MenuButton(Runtime& rt, Transform& parent, const std::string& name, const std::string& picture, Vector2 position,
                     Vector2 size, ComponentHandle<GameOverMenu> screen, void (GameOverMenu::*action)()) {
    // The handle and the member pointer are captured by value, because the parameters are gone
    // when a click comes. The handle is resolved at each click; once the menu is gone it yields
    // null and the click does nothing.
    return Button(rt, parent, name, picture, kCentre, position, size, [screen, action] {
        if (GameOverMenu* menu = screen.get()) (menu->*action)();
    });
}

void BuildContinuePanel(Runtime& rt, GameObject& root, GameOverMenu& menu, ComponentHandle<GameOverMenu> handle) {
    auto& panel = PictureNode(rt, root.transform, "ContinuePanel", "GameOver/continue_panel", kCentre, {0.0f, kPanelY},
                              {860.0f, 670.0f});
    panel.GetComponent<UIImage>()->raycastTarget = true;
    LocalizedLabel(rt, panel.transform, "ContinueTitle", "continue_question", {0.0f, 205.0f}, {760.0f, 90.0f}, 64.0f, kInk);
    auto& clock = PictureNode(rt, panel.transform, "TimerBadge", "GameOver/continue_timer", kCentre, {0.0f, 30.0f},
                              {240.0f, 240.0f});
    // GameOverMenu::Start finds this text by the name "Timer", as no handle to it is stored here,
    // so the two names must change together. Start also replaces the 6 with totalTime.
    auto* number = Label(rt, clock.transform, "Timer", {0.0f, -6.0f}, {200.0f, 180.0f}, 120.0f, kInk, "6");
    number->wrap = false;
    auto* video = MenuButton(rt, panel.transform, "VideoButton", "GameOver/video_button", {0.0f, -140.0f}, {520.0f, 180.0f},
                             handle, &GameOverMenu::showRewardedVideo);
    // The label is 340 wide and centred at 68, so it runs from -102 to 238 on a button that runs
    // from -260 to 260. That leaves 158 units free on the left.
    LocalizedLabel(rt, video->gameObject().transform, "Label", "continue_video", {68.0f, 6.0f}, {340.0f, 110.0f}, 56.0f, kPaper);
    // Calls the same OnRetryClick as the retry button of the options panel. The menu tells the two
    // apart by whether the countdown is running.
    auto* skip = MenuButton(rt, panel.transform, "NoThanksButton", "", {0.0f, -260.0f}, {420.0f, 70.0f}, handle,
                            &GameOverMenu::OnRetryClick);
    skip->gameObject().GetComponent<UIImage>()->color = Color::Clear();
    LocalizedLabel(rt, skip->gameObject().transform, "Label", "no_thanks", {0.0f, 0.0f}, {420.0f, 70.0f}, 42.0f,
                   kInk.WithAlpha(0.75f));
    menu.continuePanel = &panel;
}

void BuildOptionsPanel(Runtime& rt, GameObject& root, GameOverMenu& menu, ComponentHandle<GameOverMenu> handle) {
    auto& panel = PictureNode(rt, root.transform, "OptionsPanel", "GameOver/panel", kCentre, {0.0f, kPanelY}, {900.0f, 830.0f});
    panel.GetComponent<UIImage>()->raycastTarget = true;
    // The panel has an animator besides the root's: AnimateGameOverText plays kPanelState on this
    // one and kTextShrinkState on the root's.
    panel.AddComponent<Animator>()->controller = FlowAnimations::GameOverPanel();

    // The difficulty line in the panel's header: an invitation, or what a locked mode needs.
    auto& line = Node(rt, panel.transform, "DifficultyLine", kCentre, {0.0f, 300.0f}, {800.0f, 110.0f});
    auto& icon = PictureNode(rt, line.transform, "DifficultyIcon", "GameOver/difficulty_icon", kCentre, {-330.0f, 0.0f},
                             {84.0f, 84.0f});
    // The text runs from -276 to 380 and the icon from -372 to -288, which leaves a gap of 12
    // units. Widening either one closes it.
    auto* difficulty = Label(rt, line.transform, "LevelLockedText", {52.0f, 0.0f}, {656.0f, 100.0f}, 50.0f, kInk);
    difficulty->wrap = false;

    MenuButton(rt, panel.transform, "LeftArrow", "GameOver/arrow_left", {-345.0f, 130.0f}, {130.0f, 130.0f}, handle,
               &GameOverMenu::leftArrowPressed);
    auto* level = MenuButton(rt, panel.transform, "LevelButton", "GameOver/level_button_basic", {0.0f, 130.0f},
                             {480.0f, 170.0f}, handle, &GameOverMenu::OnLevelButtonClick);
    // No handle to this label is stored: setLevelButtonImage searches for a text beneath the
    // button and writes its words and colour.
    Label(rt, level->gameObject().transform, "Label", {64.0f, 6.0f}, {310.0f, 110.0f}, 64.0f, kInk)->wrap = false;
    MenuButton(rt, panel.transform, "RightArrow", "GameOver/arrow_right", {345.0f, 130.0f}, {130.0f, 130.0f}, handle,
               &GameOverMenu::rightArrowPressed);

    auto* retry = MenuButton(rt, panel.transform, "RetryButton", "GameOver/retry_button", {0.0f, -90.0f}, {640.0f, 190.0f},
                             handle, &GameOverMenu::OnRetryClick);
    // The buttons' icons are drawn into their pictures on the left; each label takes the rest.
    auto* retryLabel = Label(rt, retry->gameObject().transform, "Label", {66.0f, 8.0f}, {430.0f, 120.0f}, 56.0f, kInk);
    // The label is created without words; Start writes them through menu.retryText.
    retryLabel->wrap = false;

    MenuButton(rt, panel.transform, "GameOverOutfitButton", "GameOver/outfit_button", {-120.0f, -290.0f}, {150.0f, 150.0f}, handle,
               &GameOverMenu::OnStoreClick);
    MenuButton(rt, panel.transform, "GameOverShareButton", "GameOver/share_button", {120.0f, -290.0f}, {150.0f, 150.0f}, handle,
               &GameOverMenu::OnShareClick);

    // The arrows and the store and share buttons need no handle, since they only call back and the
    // menu does not change them.
    menu.optionsPanel = &panel;
    menu.levelButton = &level->gameObject();
    menu.levelLockedText = difficulty;
    menu.levelLockedIcon = &icon;
    menu.retryText = retryLabel;
}

} // namespace

// The menu returned is not fully connected: dino, mainMenu and hud are not set here, and manager
// is set by its own Start.
GameOverMenu* BuildGameOverCanvas(Runtime& rt) {
    auto& screen = rt.CreateObject("GameOver");
    screen.tag = "GameOver";
    MakeCanvas(screen, kGameOverOrder);
    screen.AddComponent<Animator>()->controller = FlowAnimations::GameOverScreen();
    Transform& root = screen.transform;
    auto* menu = screen.AddComponent<GameOverMenu>();
    // Needed before the first button is built, because the callbacks capture it.
    ComponentHandle<GameOverMenu> handle = menu;

    // The title, which shrinks into place over the panel.
    auto& title = PictureNode(rt, root, "GameOverText", "GameOver/title_ribbon", kCentre, {0.0f, 470.0f}, {800.0f, 210.0f});
    ShadowedLabel(rt, title.transform, "Title", {0.0f, 16.0f}, {640.0f, 120.0f}, 84.0f, kPaper, {}, "game_over");
    menu->gameOverText = &title;

    // Around the score at the top: the trophy beside it, the new-best tag under its corner, where
    // the best-score badge would be otherwise.
    auto& tag = PictureNode(rt, root, "NewText", "GameOver/new_tag", kTop, {265.0f, -290.0f}, {248.0f, 160.0f});
    ShadowedLabel(rt, tag.transform, "Label", {0.0f, 4.0f}, {220.0f, 120.0f}, 44.0f, kPaper, {}, "new_best");
    menu->newText = &tag;
    // Trophy and tag hang from the top edge. On long screens Start lowers both by 35 units, the
    // trophy from -150 to -185.
    menu->trophy = &PictureNode(rt, root, "Trophy", "GameOver/trophy", kTop, {-330.0f, -150.0f}, {200.0f, 208.0f});

    BuildContinuePanel(rt, screen, *menu, handle);
    BuildOptionsPanel(rt, screen, *menu, handle);
    // Same place and size as the options panel, which RunObjectivesGameOver hides before it shows
    // this one.
    auto& result = PictureNode(rt, root, "ObjectivesPanel", "Objectives/result_panel", kCentre, {0.0f, kPanelY},
                               {900.0f, 830.0f});
    result.GetComponent<UIImage>()->raycastTarget = true;
    BuildObjectivesPanel(rt, result.transform, ObjectivesPanelLayout::GameOver);
    menu->objectivesPanel = &result;
    menu->nextObjectiveButton = &MenuButton(rt, result.transform, "NextObjectiveButton", "GameOver/next_button_play",
                                            {-70.0f, -300.0f}, {500.0f, 156.0f}, handle, &GameOverMenu::ObjectivesPlayButton)
                                     ->gameObject();
    auto* nextLabel = Label(rt, menu->nextObjectiveButton->transform, "Label", {50.0f, 6.0f}, {360.0f, 100.0f}, 50.0f, kInk);
    nextLabel->wrap = false;
    nextLabel->gameObject().AddComponent<ChallengeResultLabel>()->screen = handle;
    menu->objectiveShareButton = &MenuButton(rt, result.transform, "ObjectiveShareButton", "GameOver/share_button",
                                             {265.0f, -300.0f}, {140.0f, 140.0f}, handle, &GameOverMenu::OnShareClick)
                                      ->gameObject();

    // Where the pause button stood during play: back to the menu.
    auto* back = Button(rt, root, "BackButton", "GameOver/home_button", kTopRight, {-100.0f, -135.0f}, {140.0f, 140.0f},
                        [handle] {
                            // Built with Button directly, since MenuButton fixes the anchor to the
                            // centre; the handle needs the same check here.
                            if (GameOverMenu* m = handle.get()) m->ObjectivesModeBackButtonPressed();
                        });
    menu->backButton = &back->gameObject();

    // Entry is level code minus one, in step with buttonColors below and buttonText in Start: code
    // 4 takes entry 3, the easy picture.
    menu->buttons = {"GameOver/level_button_basic", "GameOver/level_button_pro", "GameOver/level_button_master",
                     "GameOver/level_button_easy"};
    menu->buttonColors = {Color::FromHex(0x245E1A), Color::FromHex(0x7A3310), Color::FromHex(0xFFF4DC),
                          Color::FromHex(0x1D4F7A)};
    // Entry 0 is for playing on, entry 1 for a reward still to be claimed; the button above starts
    // with entry 0.
    menu->nextObjBtnSprites = {"GameOver/next_button_play", "GameOver/next_button_claim"};
    // Names of templates, not objects: the menu creates them when it needs them.
    menu->confeti = kConfettiPrefab;
    menu->garbageRain = "GarbageRain";
    menu->coinReward = "CoinRewardPopup";
    menu->storeMenu = "StoreMenu";
    return menu;
}
