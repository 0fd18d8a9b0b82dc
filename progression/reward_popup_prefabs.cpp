/*
 * Builds four popups in code and registers each under its prefab name, so that the runtime can
 * create them on demand. Each builder starts from Frame, which supplies the canvas, the dimming
 * and a content node, then puts its visible parts under that node and its controller and animator
 * on the popup's root. Buttons reach the controller through a handle, and the controller gets
 * handles to the texts and pictures it fills in later. The node names and the handles set here are
 * what the controllers and animations work with, so both sides must change together.
 */
#include "progression/reward_popup_prefabs.h"

#include "canvas/canvas_parts.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "progression/coin_popup.h"
#include "progression/coin_popup_controller.h"
#include "progression/note_popup.h"
#include "progression/reward_popup.h"
#include "progression/reward_popup_animations.h"
#include "services/shine_spin.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Over the game-over screen (20) and the pause screens (40).
constexpr int kPopupOrder = 50;
// Ink at 80 percent opacity, for the descriptive lines that sit below a heading.
constexpr Color kSoftInk = kInk.WithAlpha(0.8f);

/// The popup's object with its canvas, the dimmed screen that takes every touch, and the centred
/// element that the entrance scales.
GameObject& Frame(Runtime& rt, const char* name, GameObject*& content, Vector2 size) {
    // The content node must carry the name kContent, since the scale curves address it by that
    // name. The dimming is its sibling, so it keeps covering the screen while the content grows or
    // shrinks.
    auto& popup = rt.CreateObject(name);
    MakeCanvas(popup, kPopupOrder);
    DimmingOverlay(rt, popup.transform, 0.8f);
    content = &Node(rt, popup.transform, RewardPopupAnimations::kContent, kCentre, {0.0f, 0.0f}, size);
    return popup;
}

// Popup is deduced from both the handle and the method, so the two must name the same class; a
// method that the class merely inherits would not compile here.
template <class Popup>
UIButton* PopupButton(Runtime& rt, Transform& parent, const std::string& name, const std::string& picture, Vector2 position,
                      Vector2 size, ComponentHandle<Popup> popup, void (Popup::*action)()) {
    // The handle is captured by value because the press comes long after the builder has returned.
    // It is resolved at each press, so a press after the popup is gone does nothing.
    return Button(rt, parent, name, picture, kCentre, position, size, [popup, action] {
        if (Popup* p = popup.get()) (p->*action)();
    });
}

GameObject* BuildRewardPopup(Runtime& rt) {
    GameObject* content = nullptr;
    auto& popup = Frame(rt, kRewardPopupPrefab, content, {860.0f, 1010.0f});
    Transform& box = content->transform;
    // The rays reach 150 + 500 = 650 above the centre while the panel ends at 505, so they show
    // around its edges. They belong to the content and scale with it.
    auto& rays = PictureNode(rt, box, "Rays", "Rewards/reward_rays", kCentre, {0.0f, 150.0f}, {1000.0f, 1000.0f});
    rays.AddComponent<ShineSpin>();
    auto& panel = PictureNode(rt, box, "Panel", "Rewards/reward_panel", kCentre, {0.0f, 0.0f}, {860.0f, 1010.0f});
    // Lets the panel itself take touches, not just the buttons on it.
    panel.GetComponent<UIImage>()->raycastTarget = true;
    auto* reward = popup.AddComponent<RewardPopup>();
    ComponentHandle<RewardPopup> handle = reward;
    auto* animator = popup.AddComponent<Animator>();
    animator->controller = RewardPopupAnimations::Reward();
    // Runs on unscaled time, so a slowed or stopped game clock does not hold up the closing
    // animation and the event that removes the popup.
    animator->updateMode = AnimatorUpdateMode::Unscaled;
    reward->anim = animator;

    auto* title = ShadowedLabel(rt, box, "Title", {0.0f, 425.0f}, {590.0f, 96.0f}, 40.0f, kPaper);
    title->wrap = false;
    reward->title = title;

    // ---- A costume won --------------------------------------------------------------------------
    auto& costume = Node(rt, box, "CostumePopup", kCentre, {0.0f, 0.0f}, {860.0f, 1010.0f});
    // Created without a picture; SetRewardData supplies the costume's own.
    auto& picture = PictureNode(rt, costume.transform, "DinoCostume", "", kCentre, {0.0f, 140.0f}, {430.0f, 430.0f});
    reward->dinoCostume = picture.GetComponent<UIImage>();
    auto* name = Label(rt, costume.transform, "CostumeTitle", {0.0f, -125.0f}, {720.0f, 90.0f}, 66.0f, kInk);
    name->wrap = false;
    reward->costumeTitle = name;
    reward->costumeDescription =
        Label(rt, costume.transform, "CostumeDescription", {0.0f, -225.0f}, {700.0f, 110.0f}, 40.0f, kSoftInk);
    // The use button spans -305 to 115 and the share button 160 to 310, leaving a gap of 45.
    // Widening either one means moving the other.
    auto* use = PopupButton(rt, costume.transform, "UseButton", "Menu/button_green", {-95.0f, -375.0f}, {420.0f, 170.0f},
                            handle, &RewardPopup::useButtonPressed);
    LocalizedLabel(rt, use->gameObject().transform, "Label", "use", {0.0f, 8.0f}, {340.0f, 110.0f}, 62.0f, kPaper);
    PopupButton(rt, costume.transform, "ShareButton", "Menu/share_button", {235.0f, -375.0f}, {150.0f, 150.0f}, handle,
                &RewardPopup::shareButtonPressed);
    // RewardPopup shows or hides this node as a whole, so anything that belongs to a costume
    // reward alone must be placed under it.
    reward->costumePopup = &costume;

    // ---- A mode opened -----------------------------------------------------------------------------
    auto& level = Node(rt, box, "LevelPopup", kCentre, {0.0f, 0.0f}, {860.0f, 1010.0f});
    // Takes the same space as the costume half, which works because the popup shows one of the two
    // at a time. The basic medal is a starting picture that setUnlockedLevel replaces.
    auto& medal = PictureNode(rt, level.transform, "ModePicture", "Rewards/mode_basic", kCentre, {0.0f, 120.0f},
                              {470.0f, 470.0f});
    reward->modePicture = medal.GetComponent<UIImage>();
    auto* levelButton = PopupButton(rt, level.transform, "RewardLevelButton", "GameOver/level_button_basic", {0.0f, -330.0f},
                                    {520.0f, 184.0f}, handle, &RewardPopup::levelButtonPressed);
    // Shifted 40 to the right, which leaves 110 free on the button's left side and 30 on its
    // right.
    auto* levelLabel = Label(rt, levelButton->gameObject().transform, "Label", {40.0f, 6.0f}, {380.0f, 110.0f}, 64.0f, kInk);
    levelLabel->wrap = false;
    // The whole object is stored, not just the button, because setUnlockedLevel switches it on and
    // looks up both its button and its image.
    reward->levelButton = &levelButton->gameObject();
    reward->levelButtonText = levelLabel;
    reward->levelPopup = &level;
    // Path tables for setUnlockedLevel, which picks one button and one medal by mode. A path left
    // empty here would be applied as it is.
    reward->basicButton = "GameOver/level_button_basic";
    reward->proButton = "GameOver/level_button_pro";
    reward->masterButton = "GameOver/level_button_master";
    reward->basicPicture = "Rewards/mode_basic";
    reward->proPicture = "Rewards/mode_pro";
    reward->masterPicture = "Rewards/mode_master";

    // Placed under the content rather than in either half, so it is there for both kinds of
    // reward. Its right edge, 370 + 60 = 430, lines up with the panel's.
    PopupButton(rt, box, "CloseButton", "Menu/close_button", {370.0f, 330.0f}, {120.0f, 120.0f}, handle,
                &RewardPopup::backButtonPressed);
    return &popup;
}

// The popup for a coin bonus. It has one button and no close button, so OkButtonPressed is the
// single action offered on it.
GameObject* BuildCoinRewardPopup(Runtime& rt) {
    GameObject* content = nullptr;
    auto& popup = Frame(rt, kCoinRewardPopupPrefab, content, {760.0f, 740.0f});
    Transform& box = content->transform;
    auto& rays = PictureNode(rt, box, "Rays", "Rewards/reward_rays", kCentre, {0.0f, 60.0f}, {860.0f, 860.0f});
    rays.AddComponent<ShineSpin>();
    PictureNode(rt, box, "Panel", "Rewards/coin_popup_panel", kCentre, {0.0f, 0.0f}, {760.0f, 740.0f})
        .GetComponent<UIImage>()
        ->raycastTarget = true;
    auto* coins = popup.AddComponent<CoinPopupController>();
    ComponentHandle<CoinPopupController> handle = coins;
    // The simple controller has an entrance but no closing state, so this popup cannot leave by
    // animation as the reward popup does.
    popup.AddComponent<Animator>()->controller = RewardPopupAnimations::Simple();
    auto* title = ShadowedLabel(rt, box, "Title", {0.0f, 300.0f}, {520.0f, 96.0f}, 54.0f, kPaper);
    title->wrap = false;
    coins->title = title;
    PictureNode(rt, box, "Coins", "Rewards/coins_stack", kCentre, {0.0f, 80.0f}, {300.0f, 246.0f});
    // The text is a placeholder; the label is handed to the controller as bonus so that the real
    // amount can be written into it.
    auto* amount = Label(rt, box, "Bonus", {0.0f, -110.0f}, {520.0f, 120.0f}, 100.0f, kInk, "+0");
    amount->wrap = false;
    coins->bonus = amount;
    auto* ok = PopupButton(rt, box, "OkButton", "Menu/button_green", {0.0f, -255.0f}, {420.0f, 170.0f}, handle,
                           &CoinPopupController::OkButtonPressed);
    LocalizedLabel(rt, ok->gameObject().transform, "Label", "nice", {0.0f, 8.0f}, {340.0f, 110.0f}, 62.0f, kPaper);
    return &popup;
}

// The first-bonus gift. Its texts come from fixed localization keys, so unlike the coin reward it
// hands no labels to its controller.
GameObject* BuildCoinPopup(Runtime& rt) {
    GameObject* content = nullptr;
    auto& popup = Frame(rt, kCoinPopupPrefab, content, {760.0f, 740.0f});
    Transform& box = content->transform;
    PictureNode(rt, box, "Panel", "Rewards/coin_popup_panel", kCentre, {0.0f, 0.0f}, {760.0f, 740.0f})
        .GetComponent<UIImage>()
        ->raycastTarget = true;
    auto* first = popup.AddComponent<CoinPopup>();
    ComponentHandle<CoinPopup> handle = first;
    popup.AddComponent<Animator>()->controller = RewardPopupAnimations::Simple();
    ShadowedLabel(rt, box, "Title", {0.0f, 300.0f}, {520.0f, 96.0f}, 54.0f, kPaper, {}, "first_bonus_title")->wrap = false;
    PictureNode(rt, box, "Gift", "Rewards/gift_box", kCentre, {0.0f, 95.0f}, {260.0f, 260.0f});
    LocalizedLabel(rt, box, "Text", "first_bonus_text", {0.0f, -95.0f}, {620.0f, 110.0f}, 40.0f, kSoftInk);
    auto* open = PopupButton(rt, box, "OpenButton", "Rewards/open_button", {0.0f, -255.0f}, {420.0f, 170.0f}, handle,
                             &CoinPopup::openButtonPressed);
    LocalizedLabel(rt, open->gameObject().transform, "Label", "open", {0.0f, 8.0f}, {340.0f, 110.0f}, 62.0f, kPaper);
    // A second way out beside the open button, wired to the back action. Its right edge is at 315
    // + 55 = 370, just inside the panel's 380.
    PopupButton(rt, box, "CloseButton", "Menu/close_button", {315.0f, 215.0f}, {110.0f, 110.0f}, handle,
                &CoinPopup::backButtonPressed);
    return &popup;
}

// A short notice with a single button. No handle to the message label is kept, so whoever writes
// the text has to find it by its node name, "Message".
GameObject* BuildNotePopup(Runtime& rt) {
    GameObject* content = nullptr;
    auto& popup = Frame(rt, kNotePopupPrefab, content, {760.0f, 560.0f});
    Transform& box = content->transform;
    PictureNode(rt, box, "Panel", "Rewards/note_panel", kCentre, {0.0f, 0.0f}, {760.0f, 560.0f})
        .GetComponent<UIImage>()
        ->raycastTarget = true;
    auto* note = popup.AddComponent<NotePopup>();
    ComponentHandle<NotePopup> handle = note;
    popup.AddComponent<Animator>()->controller = RewardPopupAnimations::Simple();
    // Whoever opens the notice writes its message.
    Label(rt, box, "Message", {0.0f, 60.0f}, {620.0f, 240.0f}, 46.0f, kInk);
    auto* ok = PopupButton(rt, box, "OkButton", "Menu/button_green", {0.0f, -170.0f}, {380.0f, 154.0f}, handle,
                           &NotePopup::onButtonPressed);
    LocalizedLabel(rt, ok->gameObject().transform, "Label", "ok", {0.0f, 8.0f}, {300.0f, 100.0f}, 58.0f, kPaper);
    return &popup;
}

} // namespace

// Has to run before any of these popups is created by name. Just the builder functions are stored
// here, and no popup is built yet.
void RegisterRewardPopupPrefabs(Runtime& runtime) {
    runtime.RegisterTemplate(kRewardPopupPrefab, BuildRewardPopup);
    runtime.RegisterTemplate(kCoinRewardPopupPrefab, BuildCoinRewardPopup);
    runtime.RegisterTemplate(kCoinPopupPrefab, BuildCoinPopup);
    runtime.RegisterTemplate(kNotePopupPrefab, BuildNotePopup);
}
