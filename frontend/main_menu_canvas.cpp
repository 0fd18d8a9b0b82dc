/*
 * Builds the main menu as two matching trees: canvas controls under a panel, and physics bodies in
 * the world that stand for some of them. The MainMenu component is added early because its own
 * buttons capture a handle to it, while the bodies come after the controls they are tied to. The
 * last step fills the component's handles, through which it later moves, hides and presses these
 * objects. Buttons reach either the screen controller or the MainMenu component, both resolved at
 * the moment of the press.
 */
#include "frontend/main_menu_canvas.h"

#include "core/main_screen_component.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "canvas/canvas_parts.h"
#include "flow/screen_setup.h"
#include "frontend/draggable_garbage.h"
#include "frontend/main_menu.h"
#include "frontend/main_menu_animations.h"
#include "frontend/main_menu_hand_controller.h"
#include "frontend/menu_button_body.h"
#include "progression/reward_prefabs.h"
#include "progression/objectives_panel.h"
#include "progression/objectives_panel_prefab.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Under the heads-up display and the game-over screen; the menu and those never show together.
constexpr int kMenuOrder = 5;
constexpr float kTopRowY = -110.0f;
/// Heights above the bottom of the screen of the play button and of the row under it.
constexpr float kPlayRowY = 760.0f;
// The gift, the outfit, the piece and the hint hand share this height, so the drag to the gift is
// purely sideways.
constexpr float kSecondRowY = 370.0f;
constexpr float kSideButtonX = 270.0f;
constexpr float kSlidingMass = 0.2f;

ScreenSetup* Controller(Runtime& rt) { return MainScreenComponent<ScreenSetup>(rt); }

/// A button whose press goes to the main screen's controller.
UIButton* ScreenButton(Runtime& rt, Transform& parent, const std::string& name, const std::string& picture, Vector2 anchor,
                       Vector2 position, Vector2 size, void (ScreenSetup::*action)()) {
    // The controller is looked up at each press, not while building, so the canvas can be made
    // before the controller exists. A press that finds none does nothing.
    Runtime* runtime = &rt;
    return Button(rt, parent, name, picture, anchor, position, size, [runtime, action] {
        if (ScreenSetup* screen = Controller(*runtime)) (screen->*action)();
    });
}

// The counterpart of ScreenButton for actions that MainMenu handles itself; the captured handle
// makes a press harmless once the menu is gone.
UIButton* MenuOwnButton(Runtime& rt, Transform& parent, const std::string& name, const std::string& picture, Vector2 anchor,
                        Vector2 position, Vector2 size, ComponentHandle<MainMenu> menu, void (MainMenu::*action)()) {
    return Button(rt, parent, name, picture, anchor, position, size, [menu, action] {
        if (MainMenu* m = menu.get()) (m->*action)();
    });
}

/// The body in the world that stands for a menu control.
MenuButtonBody* Body(Runtime& rt, Transform& parent, const std::string& name, const char* tag, GameObject& control,
                     bool slides) {
    auto& object = rt.CreateObject(name, &parent);
    object.tag = tag;
    object.AddComponent<BoxCollider2D>();
    // A body that slides gets a rigidbody, since SlideWithTilt works by changing its velocity.
    // Zero gravity scale keeps it from falling down the screen.
    if (slides) {
        auto* rigidbody = object.AddComponent<Rigidbody2D>();
        rigidbody->mass = kSlidingMass;
        rigidbody->gravityScale = 0.0f;
    }
    auto* body = object.AddComponent<MenuButtonBody>();
    // Ties the body to the rectangle of its control, so the control needs a RectTransform.
    body->element = control.GetComponent<RectTransform>();
    return body;
}

void Walls(Runtime& rt, Transform& parent) {
    // Far enough out for any screen shape; the view is at most about 7.2 units wide.
    for (float side : {-1.0f, 1.0f}) {
        auto& wall = rt.CreateObject(side < 0.0f ? "LeftWall" : "RightWall", &parent);
        wall.transform.localPosition = {side * 4.0f, 0.0f, 0.0f};
        auto* box = wall.AddComponent<BoxCollider2D>();
        // A box 1 unit wide centred on x = 4 or -4 puts the inner faces at 3.5 and -3.5, where the
        // sliding bodies are stopped.
        box->size = {1.0f, 30.0f};
    }
}

} // namespace

// Creates the whole menu through rt and returns pointers to the component, the coin label and the
// two hands, so the caller can reach them without a search by name. The order matters: controls
// first, then bodies, then the handles.
MainMenuParts BuildMainMenuCanvas(Runtime& rt) {
    auto& menuObject = rt.CreateObject("MainMenu");
    menuObject.tag = "MainMenu";
    MakeCanvas(menuObject, kMenuOrder);
    auto& panel = FullScreen(rt, menuObject.transform, "MainPanel");
    // HideMainPanel fades this group and IsInUse reads it; without it the menu could not be hidden
    // for a game.
    panel.AddComponent<CanvasGroup>();
    Transform& root = panel.transform;
    auto* menu = menuObject.AddComponent<MainMenu>();
    ComponentHandle<MainMenu> handle = menu;

    // ---- The top row: coins, tutorial video, leaderboard, settings ----------------------------------
    auto& coins = PictureNode(rt, root, "CoinCounter", "Menu/coin_counter", kTopLeft, {207.0f, kTopRowY}, {334.0f, 120.0f});
    auto* coinLabel = Label(rt, coins.transform, "CoinNumber", {50.0f, 2.0f}, {200.0f, 90.0f}, 56.0f, kPaper, "0");
    // Keeps a long coin count on one line.
    coinLabel->wrap = false;
    auto* settings = ScreenButton(rt, root, "SettingsButton", "Menu/settings_button", kTopRight, {-100.0f, kTopRowY},
                                  {150.0f, 150.0f}, &ScreenSetup::optionsButtonPressed);
    auto* leaderboard = MenuOwnButton(rt, root, "LeaderboardButton", "Menu/leaderboard_button", kTopRight,
                                      {-265.0f, kTopRowY}, {150.0f, 150.0f}, handle, &MainMenu::LeaderboardButtonPressed);
    // MainMenu::Update later moves this button 35 units left, to -430. That gives the row an even
    // step of 165: -100, -265, -430.
    auto* video = MenuOwnButton(rt, root, "TutorialVideoButton", "Menu/tutorial_video_button", kTopRight,
                                {-395.0f, kTopRowY}, {150.0f, 150.0f}, handle, &MainMenu::tutoVideoButtonPressed);

    // The partner campaign, under the coins, clear of the title.
    ScreenButton(rt, root, "EcoButton", "Options/eco_button", kTopLeft, {110.0f, kTopRowY - 150.0f}, {130.0f, 130.0f},
                 &ScreenSetup::EcoButtonPressed);

    // ---- The game's name -------------------------------------------------------------------------------
    auto& banner = PictureNode(rt, root, "TitleBanner", "Menu/title_banner", kTop, {0.0f, -320.0f}, {800.0f, 230.0f});
    ShadowedLabel(rt, banner.transform, "Title", {0.0f, 22.0f}, {640.0f, 140.0f}, 104.0f, kPaper, "Binwhirl");

    // ---- Play, and the row under it -------------------------------------------------------------------
    auto* play = ScreenButton(rt, root, "PlayButton", "Menu/play_button", kBottom, {0.0f, kPlayRowY}, {560.0f, 240.0f},
                              &ScreenSetup::playButtonPressed);
    // Beside the play icon drawn into the button, not over it.
    ShadowedLabel(rt, play->gameObject().transform, "Label", {88.0f, 10.0f}, {320.0f, 150.0f}, 100.0f, kPaper, {}, "play");
    auto* unlimited = ScreenButton(rt, root, "UnlimitedModeButton", "Menu/challenge_button", kBottom,
                                   {0.0f, kPlayRowY - 222.0f}, {440.0f, 140.0f}, &ScreenSetup::PlayButtonPressedObjecives);
    ShadowedLabel(rt, unlimited->gameObject().transform, "Label", {56.0f, 6.0f}, {266.0f, 90.0f}, 44.0f, kPaper, {},
                  "challenges");

    auto* gift = ScreenButton(rt, root, "GiftButton", "Menu/gift_button", kBottom, {-kSideButtonX, kSecondRowY},
                              {220.0f, 226.0f}, &ScreenSetup::giftButtonPressed);
    // The gift's body below carries the same tag, so a search by this tag can match either object.
    gift->gameObject().tag = "giftButton";
    // Closed rather than broken, until the first coin bonus opens it.
    gift->disabledTint = Color{0.78f, 0.78f, 0.82f, 0.9f};
    auto& badge = PictureNode(rt, gift->gameObject().transform, "TimedBadge", "Menu/timed_badge_clock", kCentre,
                              {82.0f, 86.0f}, {96.0f, 100.0f});
    AddTimedGift(rt, gift->gameObject(), badge);
    auto& freeTag = PictureNode(rt, gift->gameObject().transform, "FreeTag", "Menu/free_tag", kCentre, {0.0f, -118.0f},
                                {200.0f, 82.0f});
    LocalizedLabel(rt, freeTag.transform, "Label", "free", {-10.0f, 2.0f}, {160.0f, 70.0f}, 40.0f, kPaper);
    auto* outfit = ScreenButton(rt, root, "OutfitButton", "Menu/outfit_button", kBottom, {kSideButtonX, kSecondRowY},
                                {220.0f, 226.0f}, &ScreenSetup::storeButtonPressed);

    // ---- The piece to drag, and the hint hand --------------------------------------------------------------
    auto& piece = PictureNode(rt, root, "DragGarbage", "Menu/drag_piece", kBottom, {0.0f, kSecondRowY}, {180.0f, 180.0f});
    // FollowPointer starts a drag when the canvas hit test returns this object, so the picture has
    // to take part in hit tests.
    piece.GetComponent<UIImage>()->raycastTarget = true;

    // Placed exactly where the piece lies, so a path offset of zero is the piece itself and the
    // drag distances are measured from it.
    auto& hints = Node(rt, root, "HintHand", kBottom, {0.0f, kSecondRowY}, {10.0f, 10.0f});
    // Draws nothing: the drag clips move this object, and the hand controller receives it as its
    // path.
    auto& path = rt.CreateObject("HandPath", &hints.transform);
    auto& swipeHand = PictureNode(rt, hints.transform, "SwipeHand", "Menu/hand_point", kCentre, {0.0f, 0.0f}, {150.0f, 200.0f});
    // The pivot is near the top edge, left of the middle. The scale keys shrink the hand about
    // this point, so it stays put during a press.
    swipeHand.GetComponent<RectTransform>()->pivot = {0.35f, 0.95f};
    // It taps the play icon: over the label it would hide the longer words of some languages.
    auto& tapHand = Node(rt, hints.transform, "TapHand", kCentre, {-180.0f, kPlayRowY - kSecondRowY - 40.0f}, {150.0f, 200.0f});
    // The tap hand sits 760 - 370 - 40 = 350 units above the piece's row, which is 720 above the
    // bottom of the screen. The ring and the hand are its children, so the tap's scale keys
    // squeeze both together.
    PictureNode(rt, tapHand.transform, "Ring", "Menu/hand_tap_ring", kCentre, {-30.0f, 85.0f}, {130.0f, 130.0f});
    PictureNode(rt, tapHand.transform, "Hand", "Menu/hand_point", kCentre, {0.0f, 0.0f}, {150.0f, 200.0f});
    tapHand.GetComponent<RectTransform>()->pivot = {0.35f, 0.95f};
    auto& hint = Node(rt, hints.transform, "Hint", kCentre, {0.0f, -250.0f}, {672.0f, 232.0f});
    auto& bubble = PictureNode(rt, hint.transform, "Bubble", "Menu/hint_bubble", kCentre, {0.0f, 0.0f}, {672.0f, 232.0f});
    // The bubble's tail points up, at the piece and the hand above it.
    bubble.transform.localScale = {1.0f, -1.0f};
    // The text is a child of the hint node and not of the bubble, so the bubble's flip does not
    // turn it upside down.
    auto* hintText = Label(rt, hint.transform, "HintText", {0.0f, -14.0f}, {600.0f, 150.0f}, 46.0f, kInk);
    auto* handAnimator = hints.AddComponent<Animator>();
    handAnimator->controller = MainMenuAnimations::Hand();
    // The hint routine waits in real seconds, and unscaled updates keep the clips on the same
    // clock when game time is slowed or stopped.
    handAnimator->updateMode = AnimatorUpdateMode::Unscaled;
    auto* hand = hints.AddComponent<MainMenuHandController>();
    hand->anim = handAnimator;
    hand->mainMenuText = hintText;
    hand->path = &path;
    // The swipe hand is what the controller moves; the tap hand stays where it was placed.
    hand->mover = &swipeHand;

    // ---- The bodies of the sliding buttons and of the piece ----------------------------------------------------
    auto& bodies = rt.CreateObject("MenuBodies");
    Walls(rt, bodies.transform);
    menu->slidingBodies.push_back(Body(rt, bodies.transform, "PlayButtonBody", "playButton", play->gameObject(), true));
    MenuButtonBody* unlimitedBody =
        Body(rt, bodies.transform, "UnlimitedModeButtonBody", "unlimitedButton", unlimited->gameObject(), true);
    // A hidden challenge button must not leave an unseen body in the way of the others. The state
    // is copied once, here, so a later change to the button does not reach the body by this line.
    unlimitedBody->gameObject().SetActive(unlimited->gameObject().activeSelf());
    menu->slidingBodies.push_back(unlimitedBody);
    menu->slidingBodies.push_back(Body(rt, bodies.transform, "OutfitButtonBody", "outfitButton", outfit->gameObject(), true));
    // The gift neither gets a rigidbody nor joins slidingBodies, so tilt leaves it in place.
    Body(rt, bodies.transform, "GiftButtonBody", "giftButton", gift->gameObject(), false);
    MenuButtonBody* pieceBody = Body(rt, bodies.transform, "DragGarbageBody", "", piece, false);
    // Set for the piece alone among these bodies, as it is the one whose control is carried about
    // by a finger.
    pieceBody->followsElement = true;
    auto* pieceMover = pieceBody->gameObject().AddComponent<Rigidbody2D>();
    // Kinematic, because OnDrag sets its position directly and no force should move it.
    pieceMover->bodyType = RigidbodyType::Kinematic;
    // As a trigger it can overlap the buttons' bodies without pushing them aside.
    pieceBody->gameObject().GetComponent<BoxCollider2D>()->isTrigger = true;
    pieceBody->gameObject().AddComponent<DraggableGarbage>()->menu = handle;

    // Over the faded menu once the thrower has walked in for a challenge.
    ObjectivesPanel* challenges = BuildObjectivesPanel(rt, menuObject.transform, ObjectivesPanelLayout::Menu);
    // Hidden until ShowObjectivesPanel(true). It hangs from the menu object and not from the main
    // panel, so the fade in HideMainPanel does not take it along.
    challenges->gameObject().SetActive(false);
    menu->objPanel = &challenges->gameObject();

    // The methods of MainMenu treat an empty handle as an absent control. mainScreen is not filled
    // here, and until it is set, dropping the piece on a button presses nothing.
    menu->mainPanel = &panel;
    menu->free = &freeTag;
    menu->giftButton = &gift->gameObject();
    menu->timedBadge = &badge;
    menu->settingsButton = &settings->gameObject();
    // This is the whole counter, not the label named CoinNumber, so the shift on long screens
    // moves the picture and its number together.
    menu->coinNumber = &coins;
    menu->trophyButton = &leaderboard->gameObject();
    menu->tutoVideoButton = &video->gameObject();
    menu->playButton = &play->gameObject();
    menu->unlimitedModeButton = &unlimited->gameObject();
    menu->costumeButton = &outfit->gameObject();
    menu->bodies = &bodies;
    menu->dragGarbage = &piece;
    menu->dragBody = pieceBody;
    menu->hintHand = hand;
    // These are template names, checked with HasTemplate before use, so a name that is not
    // registered shows nothing.
    menu->coinPopup = "CoinPopup";
    menu->tutoVideo = "TutorialVideoScreen";
    return {menu, coinLabel, &tapHand, &swipeHand};
}
