/*
 * Builds the about, learn, other-games, rating and partner screens in code and registers each
 * builder as a template. A builder starts with Screen for the canvas and dimming, adds a Panel,
 * attaches the controller component and then places the widgets around it. Buttons reach the
 * controller through Call, while widgets the controller must change or hide are stored in its
 * handles. Positions inside a panel are offsets from its centre unless another anchor is given.
 */
#include "frontend/info_screen_prefabs.h"

#include "canvas/canvas_parts.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "frontend/about_menu.h"
#include "frontend/learn_menu.h"
#include "frontend/other_games_menu.h"
#include "frontend/rate_popup.h"
#include "frontend/vuz_uru_popup.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Above the options screen they are opened from.
constexpr int kInfoOrder = 32;
/// The rating and partner popups come over the menu, like the other popups.
constexpr int kPopupOrder = 40;

// Makes a button action from a component handle and one of its methods. The lambda holds the
// handle, not a raw pointer, and resolves it at the press, so a press after the screen is
// destroyed does nothing.
template <typename T>
std::function<void()> Call(ComponentHandle<T> target, void (T::*action)()) {
    return [target, action] {
        if (T* t = target.get()) (t->*action)();
    };
}

// Returns the panel's transform so that callers parent their widgets to it. Moving the panel
// through its position then moves its contents as well.
Transform& Panel(Runtime& rt, Transform& root, const char* picture, Vector2 size, Vector2 at = {0.0f, -10.0f}) {
    auto& panel = PictureNode(rt, root, "Panel", picture, kCentre, at, size);
    panel.GetComponent<UIImage>()->raycastTarget = true;
    return panel.transform;
}

// The order decides what covers what: 32 for the info screens and 40 for the popups, so a popup
// lies over an open info screen. The overlay is added first, before the caller's panel.
GameObject& Screen(Runtime& rt, const char* name, int order) {
    auto& screen = rt.CreateObject(name);
    MakeCanvas(screen, order);
    DimmingOverlay(rt, screen.transform, 0.85f);
    return screen;
}

// A localized label with wrapping on, for texts that may need more than one line in some
// languages.
UIText* Paragraph(Runtime& rt, Transform& parent, const char* name, const char* key, Vector2 at, Vector2 size, float font) {
    UIText* text = LocalizedLabel(rt, parent, name, key, at, size, font, kInk);
    text->wrap = true;
    return text;
}

// The title and contact labels are created without a text key, because AboutMenu::Start writes
// both.
GameObject* BuildAboutMenu(Runtime& rt) {
    auto& screen = Screen(rt, "AboutMenu", kInfoOrder);
    Transform& p = Panel(rt, screen.transform, "Options/panel", {960.0f, 1540.0f});
    auto* about = screen.AddComponent<AboutMenu>();
    ComponentHandle<AboutMenu> handle = about;
    about->title = ShadowedLabel(rt, p, "Title", {0.0f, 690.0f}, {600.0f, 100.0f}, 72.0f, kPaper);
    PictureNode(rt, p, "Picture", "Options/about_picture", kCentre, {0.0f, 240.0f}, {640.0f, 640.0f});
    about->contact = Label(rt, p, "Contact", {0.0f, -210.0f}, {780.0f, 200.0f}, 56.0f, kInk);
    about->contact->wrap = true;
    // The picture keeps its shape (420 x 170): a box of that shape is the button as drawn. The
    // envelope sits inside its rounded left end, the word between it and the right end.
    auto* email = Button(rt, p, "EmailButton", "Menu/button_blue", kCentre, {0.0f, -450.0f}, {440.0f, 178.0f},
                         Call(handle, &AboutMenu::onEmailPressed));
    // Measured from the button's centre, the envelope covers -175 to -91 and the label -83 to 175.
    // That leaves 8 between them and 45 to either edge of the 440 wide button. A wider word box
    // would run into the envelope.
    PictureNode(rt, email->gameObject().transform, "Envelope", "Options/envelope", kCentre, {-133.0f, 6.0f}, {84.0f, 64.0f});
    ShadowedLabel(rt, email->gameObject().transform, "Label", {46.0f, 8.0f}, {258.0f, 100.0f}, 56.0f, kPaper, {}, "write_to_us");
    // Kept so that AboutMenu::Start can hide the button when there is no support address.
    about->emailButton = &email->gameObject();
    // Attached to the screen, not the panel, so it keeps to the screen's top left corner whatever
    // the panel's size.
    Button(rt, screen.transform, "AboutBackButton", "Menu/back_button", kTopLeft, {110.0f, -120.0f}, {150.0f, 150.0f},
           Call(handle, &AboutMenu::onBackButtonPressed));
    return &screen;
}

GameObject* BuildLearnMenu(Runtime& rt) {
    auto& screen = Screen(rt, "LearnMenu", kInfoOrder);
    Transform& p = Panel(rt, screen.transform, "Options/panel", {960.0f, 1540.0f});
    ShadowedLabel(rt, p, "Title", {0.0f, 690.0f}, {600.0f, 100.0f}, 72.0f, kPaper, {}, "learn_title");
    auto* learn = screen.AddComponent<LearnMenu>();
    ComponentHandle<LearnMenu> handle = learn;
    // Must be filled before the page picture below is built, since that takes pages[0] as its
    // first image.
    learn->pages = {"Options/learn_0", "Options/learn_1", "Options/learn_organic",
                    "Options/learn_paper", "Options/learn_glass", "Options/learn_plastic"};
    auto& page = PictureNode(rt, p, "PagePicture", learn->pages[0], kCentre, {0.0f, 230.0f}, {700.0f, 700.0f});
    learn->pageImage = page.GetComponent<UIImage>();
    // The texts sit between the arrows' row and the panel's foot.
    const Vector2 textAt{0.0f, -380.0f};
    // Centred at -380 and 360 high, the texts run from -200 down to -560. The page picture ends at
    // 230 - 350 = -120 and the panel at -770, so there is room on both sides.
    const Vector2 textSize{820.0f, 360.0f};
    // The three labels share one rectangle, so they would overprint each other if more than one
    // were active.
    learn->text1 = Paragraph(rt, p, "Text1", "learn_intro_1", textAt, textSize, 52.0f);
    learn->text2 = Paragraph(rt, p, "Text2", "learn_intro_2", textAt, textSize, 52.0f);
    // Filled by the page shown, in the waste family's colour.
    learn->garbageText = Label(rt, p, "GarbageText", textAt, textSize, 52.0f, kInk);
    // Leaves the first intro text alone on show, to go with the first page's picture.
    learn->text2->gameObject().SetActive(false);
    learn->garbageText->gameObject().SetActive(false);
    Button(rt, p, "LearnLeftArrow", "Options/arrow_left", kCentre, {-400.0f, 230.0f}, {120.0f, 140.0f},
           Call(handle, &LearnMenu::leftArrowPressed));
    Button(rt, p, "LearnRightArrow", "Options/arrow_right", kCentre, {400.0f, 230.0f}, {120.0f, 140.0f},
           Call(handle, &LearnMenu::rightArrowPressed));
    Button(rt, screen.transform, "LearnBackButton", "Menu/back_button", kTopLeft, {110.0f, -120.0f}, {150.0f, 150.0f},
           Call(handle, &LearnMenu::backButtonPressed));
    return &screen;
}

// Laid out like the about screen, but its texts come from fixed keys, so the controller is given
// only the button's handle.
GameObject* BuildOtherGamesMenu(Runtime& rt) {
    auto& screen = Screen(rt, "OtherGamesMenu", kInfoOrder);
    // Tagged so that the open screen can be found by tag instead of by name.
    screen.tag = OtherGamesMenu::kTag;
    Transform& p = Panel(rt, screen.transform, "Options/panel", {960.0f, 1540.0f});
    ShadowedLabel(rt, p, "Title", {0.0f, 690.0f}, {600.0f, 100.0f}, 72.0f, kPaper, {}, "other_games_title");
    auto* menu = screen.AddComponent<OtherGamesMenu>();
    ComponentHandle<OtherGamesMenu> handle = menu;
    PictureNode(rt, p, "Picture", "Options/other_game", kCentre, {0.0f, 260.0f}, {600.0f, 600.0f});
    Paragraph(rt, p, "Text", "other_games_text", {0.0f, -200.0f}, {800.0f, 220.0f}, 54.0f);
    auto* game = Button(rt, p, "OtherGameButton", "Menu/button_green", kCentre, {0.0f, -450.0f}, {460.0f, 160.0f},
                        Call(handle, &OtherGamesMenu::otherGameButtonPressed));
    ShadowedLabel(rt, game->gameObject().transform, "Label", {0.0f, 8.0f}, {380.0f, 104.0f}, 60.0f, kPaper, {},
                  "other_games_button");
    menu->gameButton = &game->gameObject();
    Button(rt, screen.transform, "OtherGamesBackButton", "Menu/back_button", kTopLeft, {110.0f, -120.0f}, {150.0f, 150.0f},
           Call(handle, &OtherGamesMenu::backButtonPressed));
    return &screen;
}

// Uses the popup order and a smaller panel than the info screens.
GameObject* BuildRatePopup(Runtime& rt) {
    auto& screen = Screen(rt, "RatePopup", kPopupOrder);
    Transform& p = Panel(rt, screen.transform, "Options/popup_panel", {880.0f, 1000.0f});
    auto* popup = screen.AddComponent<RatePopup>();
    ComponentHandle<RatePopup> handle = popup;
    ShadowedLabel(rt, p, "Title", {0.0f, 420.0f}, {560.0f, 96.0f}, 70.0f, kPaper, {}, "rate_title");
    PictureNode(rt, p, "Stars", "Options/rate_stars", kCentre, {0.0f, 170.0f}, {640.0f, 300.0f});
    Paragraph(rt, p, "Text", "rate_text", {0.0f, -110.0f}, {740.0f, 200.0f}, 50.0f);
    // Naming RatePopup turns off deduction of T. If the method is inherited, its pointer has the
    // base class's type, which would clash with the handle's type during deduction; with T named,
    // it converts.
    auto* rate = Button(rt, p, "RateButton", "Menu/button_green", kCentre, {0.0f, -330.0f}, {420.0f, 160.0f},
                        Call<RatePopup>(handle, &RatePopup::useButtonPressed));
    ShadowedLabel(rt, rate->gameObject().transform, "Label", {0.0f, 8.0f}, {340.0f, 104.0f}, 64.0f, kPaper, {}, "rate_button");
    popup->rateButton = &rate->gameObject();
    // Anchored to the panel's own top right corner, 40 in and 110 down, so it follows the panel if
    // that is resized.
    Button(rt, p, "RateCloseButton", "Menu/close_button", kTopRight, {-40.0f, -110.0f}, {120.0f, 120.0f},
           Call<RatePopup>(handle, &RatePopup::backButtonPressed));
    return &screen;
}

// Repeats the rating popup's layout: title at 420, picture at 170, text at -110 and main button at
// -330. A change to the spacing of one has to be made in the other to keep them alike.
GameObject* BuildVuzUruPopup(Runtime& rt) {
    auto& screen = Screen(rt, "VuzUruPopup", kPopupOrder);
    Transform& p = Panel(rt, screen.transform, "Options/popup_panel", {880.0f, 1000.0f});
    auto* popup = screen.AddComponent<VuzUruPopup>();
    ComponentHandle<VuzUruPopup> handle = popup;
    ShadowedLabel(rt, p, "Title", {0.0f, 420.0f}, {560.0f, 96.0f}, 70.0f, kPaper, {}, "partner_title");
    PictureNode(rt, p, "Picture", "Options/partner_campaign", kCentre, {0.0f, 170.0f}, {600.0f, 300.0f});
    Paragraph(rt, p, "Text", "partner_text", {0.0f, -110.0f}, {740.0f, 200.0f}, 48.0f);
    auto* open = Button(rt, p, "CampaignButton", "Menu/button_green", kCentre, {0.0f, -330.0f}, {440.0f, 160.0f},
                        Call(handle, &VuzUruPopup::OnVuzUruPopup));
    ShadowedLabel(rt, open->gameObject().transform, "Label", {0.0f, 8.0f}, {360.0f, 104.0f}, 60.0f, kPaper, {},
                  "partner_button");
    popup->campaignButton = &open->gameObject();
    Button(rt, p, "PartnerCloseButton", "Menu/close_button", kTopRight, {-40.0f, -110.0f}, {120.0f, 120.0f},
           Call(handle, &VuzUruPopup::onBackButtonPressed));
    return &screen;
}

} // namespace

// These strings are the keys the screens are instantiated by, so a name changed here must change
// wherever it is opened. Registering passes on the builder function and builds no screen itself.
void RegisterInfoScreenPrefabs(Runtime& runtime) {
    runtime.RegisterTemplate("AboutMenu", BuildAboutMenu);
    runtime.RegisterTemplate("LearnMenu", BuildLearnMenu);
    runtime.RegisterTemplate("OtherGamesMenu", BuildOtherGamesMenu);
    runtime.RegisterTemplate("RatePopup", BuildRatePopup);
    runtime.RegisterTemplate("VuzUruPopup", BuildVuzUruPopup);
}
