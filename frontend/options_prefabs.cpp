/*
 * Builds the options screen from code and registers it as a template, so it is made when somebody
 * instantiates "OptionsMenu". The builder makes the canvas and the panel, adds the OptionsMenu
 * component, and then creates the controls, handing the component the images, texts and objects it
 * changes later. Each button calls back into the component through a handle. The pictures and
 * colours chosen here are starting values for the switches and the mode, which OptionsMenu redraws
 * in its Start.
 */
#include "frontend/options_prefabs.h"

#include "canvas/canvas_parts.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "frontend/info_screen_prefabs.h"
#include "frontend/options_menu.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Over the menu, under the popups of rewards.
constexpr int kOptionsOrder = 30;

// Makes a button that calls one OptionsMenu method. The callback keeps a handle and asks it for
// the menu at each press, so a press does nothing once the handle gives null. The action is a
// pointer to a member function, and its type is deduced from the argument.
template <typename Action>
UIButton* OptionsButton(Runtime& rt, Transform& parent, const std::string& name, const std::string& picture, Vector2 anchor,
                        Vector2 position, Vector2 size, ComponentHandle<OptionsMenu> menu, Action action) {
    return Button(rt, parent, name, picture, anchor, position, size, [menu, action] {
        if (OptionsMenu* m = menu.get()) (m->*action)();
    });
}

GameObject* BuildOptionsMenu(Runtime& rt) {
    auto& screen = rt.CreateObject("OptionsMenu");
    screen.tag = OptionsMenu::kTag;
    MakeCanvas(screen, kOptionsOrder);
    Transform& root = screen.transform;

    DimmingOverlay(rt, root, 0.85f);

    // The menu reads the other members before its Awake, so they are set before it is added.
    auto& panel = PictureNode(rt, root, "Panel", "Options/panel", kCentre, {0.0f, -10.0f}, {960.0f, 1540.0f});
    // Lets the panel's picture take touches itself, beside the buttons that lie on it.
    panel.GetComponent<UIImage>()->raycastTarget = true;
    Transform& p = panel.transform;
    ShadowedLabel(rt, p, "Title", {0.0f, 690.0f}, {560.0f, 100.0f}, 76.0f, kPaper, {}, "options_title");

    auto* menu = screen.AddComponent<OptionsMenu>();
    // One handle is copied into the callbacks of all the buttons below.
    ComponentHandle<OptionsMenu> handle = menu;
    menu->soundOn = "Options/sound_on";
    menu->soundOff = "Options/sound_off";
    menu->vibrationOn = "Options/vibration_on";
    menu->vibrationOff = "Options/vibration_off";
    // Ordered by level code - 1: basic, pro, master, easy. The colours follow the same order,
    // because ShowLevel uses one index for picture, name and colour.
    menu->buttons = {"Options/mode_basic", "Options/mode_pro", "Options/mode_master", "Options/mode_easy"};
    menu->buttonColors = {Color::FromHex(0x2E9E46), Color::FromHex(0x2B6FE0), Color::FromHex(0x8E3FD1),
                          Color::FromHex(0xE07F1F)};

    // ---- Sound and vibration ------------------------------------------------------------------------
    auto* sound = OptionsButton(rt, p, "SoundButton", "Options/sound_on", kCentre, {-210.0f, 470.0f}, {260.0f, 260.0f},
                                handle, &OptionsMenu::SoundButtonPressed);
    // The button's own picture doubles as the state display, so the menu swaps its sprite between
    // on and off.
    menu->soundImage = sound->gameObject().GetComponent<UIImage>();
    LocalizedLabel(rt, p, "SoundLabel", "sound", {-210.0f, 300.0f}, {340.0f, 70.0f}, 48.0f, kInk);
    auto* vibration = OptionsButton(rt, p, "VibrationButton", "Options/vibration_on", kCentre, {210.0f, 470.0f},
                                    {260.0f, 260.0f}, handle, &OptionsMenu::VibrationButtonPressed);
    menu->vibrationImage = vibration->gameObject().GetComponent<UIImage>();
    LocalizedLabel(rt, p, "VibrationLabel", "vibration", {210.0f, 300.0f}, {340.0f, 70.0f}, 48.0f, kInk);

    // ---- The mode ----------------------------------------------------------------------------------------
    auto* level = OptionsButton(rt, p, "LevelButton", "Options/mode_basic", kCentre, {0.0f, 60.0f}, {330.0f, 330.0f},
                                handle, &OptionsMenu::levelButtonPressed);
    menu->levelImage = level->gameObject().GetComponent<UIImage>();
    OptionsButton(rt, p, "LeftArrow", "Options/arrow_left", kCentre, {-330.0f, 60.0f}, {150.0f, 170.0f}, handle,
                  &OptionsMenu::leftArrowPressed);
    OptionsButton(rt, p, "RightArrow", "Options/arrow_right", kCentre, {330.0f, 60.0f}, {150.0f, 170.0f}, handle,
                  &OptionsMenu::rightArrowPressed);
    // Created without text; ShowLevel fills in the mode's name and colour.
    menu->levelText = ShadowedLabel(rt, p, "LevelText", {0.0f, -160.0f}, {600.0f, 100.0f}, 80.0f, kPaper);
    auto& icon = PictureNode(rt, p, "DifficultyIcon", "Options/difficulty_icon", kCentre, {-360.0f, -265.0f}, {80.0f, 80.0f});
    menu->difficultyIcon = &icon;
    // Right of the icon, which hides when the line names what unlocks the mode.
    menu->difficultyText = Label(rt, p, "DifficultyText", {50.0f, -265.0f}, {660.0f, 90.0f}, 46.0f, OptionsMenu::kLineBlack);

    // Two names are close here: LevelButton confirms and closes, while levelButtonPressed, on the
    // mode's picture, changes the mode.
    auto* confirm = OptionsButton(rt, p, "ConfirmButton", "Menu/button_green", kCentre, {0.0f, -410.0f}, {400.0f, 150.0f},
                                  handle, &OptionsMenu::LevelButton);
    ShadowedLabel(rt, confirm->gameObject().transform, "Label", {0.0f, 8.0f}, {320.0f, 104.0f}, 64.0f, kPaper, {}, "ok");

    // ---- Information and the studio's pages --------------------------------------------------------------------
    const float rowY = -600.0f;
    // The four buttons of this row stand 220 apart, at -330, -110, 110 and 330, so with a width of
    // 150 there are 70 units between neighbours.
    auto* about = OptionsButton(rt, p, "AboutButton", "Options/about_button", kCentre, {-330.0f, rowY}, {150.0f, 150.0f},
                                handle, &OptionsMenu::OnAboutPressed);
    // A child of the button, so its offset counts from the button and it is hidden along with it.
    LocalizedLabel(rt, about->gameObject().transform, "Label", "about", {0.0f, -105.0f}, {210.0f, 50.0f}, 36.0f, kInk);
    auto* learn = OptionsButton(rt, p, "LearnButton", "Options/learn_button", kCentre, {-110.0f, rowY}, {150.0f, 150.0f},
                                handle, &OptionsMenu::OnLearnButtonPressed);
    LocalizedLabel(rt, learn->gameObject().transform, "Label", "learn", {0.0f, -105.0f}, {210.0f, 50.0f}, 36.0f, kInk);
    auto* facebook = OptionsButton(rt, p, "FacebookButton", "Options/facebook_button", kCentre, {110.0f, rowY},
                                   {150.0f, 150.0f}, handle, &OptionsMenu::OnFacebookPressed);
    auto* insta = OptionsButton(rt, p, "InstagramButton", "Options/instagram_button", kCentre, {330.0f, rowY},
                                {150.0f, 150.0f}, handle, &OptionsMenu::OnInstaPressed);
    // At x = 0 it is only 110 from the learn and Facebook buttons, less than its width of 150, so
    // it would overlap both if it were shown in the row as it stands.
    auto* more = OptionsButton(rt, p, "PlayMoreButton", "Options/other_games_button", kCentre, {0.0f, rowY},
                               {150.0f, 150.0f}, handle, &OptionsMenu::OnMoreGamesPressed);
    // OptionsMenu needs these objects in its Start, where it hides a page button whose address is
    // empty.
    menu->facebookButton = &facebook->gameObject();
    menu->instaButton = &insta->gameObject();
    menu->playMoreButton = &more->gameObject();
    more->gameObject().SetActive(false);

    // Hangs on the root instead of the panel, so the top left anchor means the corner of the
    // canvas.
    OptionsButton(rt, root, "OptionsBackButton", "Menu/back_button", kTopLeft, {110.0f, -120.0f}, {150.0f, 150.0f}, handle,
                  &OptionsMenu::backButtonPressed);
    return &screen;
}

} // namespace

void RegisterOptionsPrefabs(Runtime& runtime) {
    // Only the builder function is handed over here; no screen is built by this call itself.
    runtime.RegisterTemplate("OptionsMenu", BuildOptionsMenu);
    // The information buttons depend on this as well, since OpenScreen skips a name that has no
    // template.
    RegisterInfoScreenPrefabs(runtime);
}
