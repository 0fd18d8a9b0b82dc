/*
 * Builds the wardrobe overlay as one object tree and registers the builder as a template.
 * BuildStoreMenu() creates the canvas, the backdrop and the components, then passes the root to
 * helpers that each build one area and store the objects they make in CreateProfile or
 * ScrollMenuScript. Those two components do the work at run time; this code supplies their
 * references, picture paths and start states. Button presses go back to CreateProfile through the
 * callbacks made by Call().
 */
#include "catalogue/store_menu_prefab.h"

#include "canvas/canvas_parts.h"
#include "catalogue/create_profile.h"
#include "catalogue/scroll_menu_script.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Over the menu and the game-over screen, under the pause screens.
constexpr int kStoreOrder = 30;
constexpr Color kSunny = Color::FromHex(0xFFE066);
constexpr Color kCream = Color::FromHex(0xFFF8E7);

// Canvas units from the centre of a 1080 x 1920 layout; the header hangs from the top edge.
constexpr float kHeaderY = -110.0f;
constexpr float kTabsY = -340.0f;
constexpr float kStripY = 230.0f;
// Square for costumes and power-ups; the taller world cards use the height.
constexpr Vector2 kPictureSize{440.0f, 500.0f};
constexpr float kNameY = -115.0f;
constexpr float kDescriptionY = -320.0f;
// One row for the buy, coins and share buttons and the price panel; their places overlap in part,
// so moving or widening one affects which can be shown together.
constexpr float kButtonsY = -640.0f;
// Counted up from the bottom edge, because the score card is anchored with kBottom.
constexpr float kScoresY = 150.0f;

using Handler = void (CreateProfile::*)();

// Captures a handle instead of a pointer and resolves it at each press, so a press that arrives
// after the component is gone does nothing. The handler is a member pointer, which lets one
// function serve every button of the overlay.
std::function<void()> Call(ComponentHandle<CreateProfile> profile, Handler handler) {
    return [profile, handler] {
        if (CreateProfile* p = profile.get()) (p->*handler)();
    };
}

UIText* Plain(UIText* label) {
    label->wrap = false;
    return label;
}

// The arrays here run in parallel: index i picks the kind, the handler, the frame name and the
// profile field of one tab, and sectionButtons, activeButtons and offButtons use the same index. A
// new order has to be made in all of them.
void Tabs(Runtime& rt, Transform& root, CreateProfile& profile, ComponentHandle<CreateProfile> handle) {
    static constexpr const char* kKinds[3] = {"costumes", "worlds", "powerups"};
    static constexpr Handler kHandlers[3] = {&CreateProfile::CostumesButton, &CreateProfile::WorldsButton,
                                             &CreateProfile::PowerUpsButton};
    static constexpr const char* kFrames[3] = {"CostumesTab", "WorldsTab", "PowerupsTab"};
    ObjectHandle* frames[3] = {&profile.costumeButton, &profile.worldButton, &profile.powerupButton};
    for (int i = 0; i < 3; ++i) {
        const std::string kind = kKinds[i];
        // Centres the row on the middle tab: i = 0, 1, 2 gives x = -260, 0, 260, which leaves 30
        // units between frames 230 wide.
        auto& frame = Node(rt, root, kFrames[i], kTop, {(static_cast<float>(i) - 1.0f) * 260.0f, kTabsY}, {230.0f, 240.0f});
        auto* tab = Button(rt, frame.transform, kFrames[i] + std::string("Button"), "Menu/Store/tab_" + kind + "_off", kCentre,
                           {0.0f, 0.0f}, {200.0f, 208.0f}, Call(handle, kHandlers[i]));
        profile.sectionButtons[static_cast<std::size_t>(i)] = &tab->gameObject();
        // The tab starts with its off picture; both paths are kept so that CreateProfile can swap
        // them.
        profile.activeButtons[static_cast<std::size_t>(i)] = "Menu/Store/tab_" + kind + "_on";
        profile.offButtons[static_cast<std::size_t>(i)] = "Menu/Store/tab_" + kind + "_off";
        *frames[i] = &frame;
    }
}

void Header(Runtime& rt, Transform& root, CreateProfile& profile, ScrollMenuScript& header,
            ComponentHandle<CreateProfile> handle) {
    auto* back = Button(rt, root, "StoreBackButton", "Menu/back_button", kTopLeft, {110.0f, kHeaderY}, {150.0f, 150.0f},
                        Call(handle, &CreateProfile::backButtonPressed));
    header.backButton = &back->gameObject();

    auto& coins = PictureNode(rt, root, "StoreCoinCounter", "Menu/coin_counter", kTopRight, {-207.0f, kHeaderY}, {334.0f, 120.0f});
    auto* coinLabel = Plain(Label(rt, coins.transform, "StoreCoinNumber", {36.0f, 2.0f}, {230.0f, 90.0f}, 56.0f, kPaper, "0"));
    header.coinCounter = &coins;
    header.coinText = coinLabel;
    // Both components hold the same label: ScrollMenuScript writes the wallet's amount in Start(),
    // replacing the "0", and CreateProfile gets it too.
    profile.coinText = coinLabel;
}

void Strip(Runtime& rt, Transform& root, CreateProfile& profile) {
    auto& window = Node(rt, root, "CartoonWindow", kCentre, {0.0f, kStripY}, {600.0f, 640.0f});
    PictureNode(rt, window.transform, "Spotlight", "Menu/Store/spotlight", kCentre, {0.0f, 0.0f}, {800.0f, 800.0f})
        .GetComponent<UIImage>()
        ->color = Color{1.0f, 1.0f, 1.0f, 0.8f};
    auto& strip = Node(rt, window.transform, "ScrollWindow", kCentre, {0.0f, 0.0f}, {600.0f, 640.0f});
    auto& model = Node(rt, window.transform, "DinoCostume", kCentre, {0.0f, 0.0f}, kPictureSize);
    Picture(model, CreateProfile::kDefaultCostumePreview);
    // The model and the tick mark start hidden; the references stored below give CreateProfile the
    // means to show them.
    model.SetActive(false);
    auto& tick = PictureNode(rt, window.transform, "TickMark", "Menu/Store/tick_mark", kCentre, {250.0f, 250.0f},
                             {120.0f, 120.0f});
    tick.SetActive(false);

    profile.cartoonWindow = &window;
    profile.scrollWindow = &strip;
    profile.dinoCostume = &model;
    profile.tickMark = &tick;
}

void Texts(Runtime& rt, Transform& root, CreateProfile& profile) {
    auto& plate = PictureNode(rt, root, "NamePlate", "Menu/Store/name_plate", kCentre, {0.0f, kNameY}, {720.0f, 190.0f});
    profile.costumeName = ShadowedLabel(rt, plate.transform, "CostumeName", {0.0f, 0.0f}, {520.0f, 100.0f}, 62.0f, kPaper);

    auto& panel = PictureNode(rt, root, "DescriptionPanel", "Menu/Store/description_panel", kCentre, {0.0f, kDescriptionY},
                              {880.0f, 270.0f});
    // Lets the picture stretch to the panel's 880 x 270 instead of keeping its own proportions.
    panel.GetComponent<UIImage>()->preserveAspect = false;
    profile.descriptionPanel = &panel;
    profile.description = Label(rt, panel.transform, "Description", {0.0f, 28.0f}, {760.0f, 150.0f}, 44.0f, kInk);
    auto* line = Label(rt, panel.transform, "Remaining", {0.0f, -80.0f}, {760.0f, 60.0f}, 40.0f, Color::FromHex(0x7F5FE0));
    line->wrap = false;
    profile.remaining = line;

    // Beside the coins button, which stands a quarter of the screen left of the centre.
    auto& price = PictureNode(rt, root, "PricePanel", "Menu/Store/price_panel", kCentre, {220.0f, kButtonsY}, {316.0f, 120.0f});
    price.SetActive(false);
    profile.pricePanel = &price;
    profile.priceText = Plain(Label(rt, price.transform, "Price", {30.0f, 4.0f}, {200.0f, 90.0f}, 56.0f, kInk));
}

void Buttons(Runtime& rt, Transform& root, CreateProfile& profile, ComponentHandle<CreateProfile> handle) {
    // Set before the main button is made, since that button takes its first picture from this
    // field; playButton is only stored here.
    profile.useButtonSprite = "Menu/Store/use_button";
    profile.playButton = "Menu/Store/play_button";
    auto* main = Button(rt, root, "BuyButton", profile.useButtonSprite, kCentre, {0.0f, kButtonsY}, {420.0f, 170.0f},
                        Call(handle, &CreateProfile::useButtonPressed));
    profile.buyButton = &main->gameObject();
    profile.buttonText = Plain(Label(rt, main->gameObject().transform, "ButtonText", {40.0f, 8.0f}, {300.0f, 110.0f}, 64.0f, kPaper));

    auto* coins = Button(rt, root, "BuyWithCoinsButton", "Menu/Store/buy_coins_button", kCentre, {-270.0f, kButtonsY},
                         {380.0f, 170.0f}, Call(handle, &CreateProfile::BuyWithCoinsPressed));
    LocalizedLabel(rt, coins->gameObject().transform, "Label", "buy", {50.0f, 8.0f}, {240.0f, 110.0f}, 64.0f, kInk);
    profile.buyWithCoinsButton = &coins->gameObject();

    auto* share = Button(rt, root, "ShareButton", "Menu/share_button", kCentre, {320.0f, kButtonsY}, {150.0f, 150.0f},
                         Call(handle, &CreateProfile::ShareButtonPressed));
    profile.shareButton = &share->gameObject();
}

// The labels are created without text; ScrollMenuScript::Start() fills them by the same index, so
// position 3 must stay the total, which gets the highlight colour.
void Scores(Runtime& rt, Transform& root, ScrollMenuScript& header) {
    auto& card = Node(rt, root, "BestScores", kBottom, {0.0f, kScoresY}, {900.0f, 160.0f});
    auto* shade = card.AddComponent<UIImage>();
    shade->color = Color::FromHex(0x2F2A45, 0.35f);
    shade->raycastTarget = false;
    for (std::size_t i = 0; i < header.scoreLabels.size(); ++i) {
        // Fills two rows of two: i = 0 and 1 go left and right in the top row at y = 38, 2 and 3
        // in the bottom row at -38.
        const float x = i % 2 == 0 ? -215.0f : 215.0f;
        const float y = i < 2 ? 38.0f : -38.0f;
        auto* label = Plain(Label(rt, card.transform, "Score" + std::to_string(i + 1), {x, y}, {420.0f, 64.0f}, 38.0f,
                                  i == 3 ? kSunny : kCream));
        header.scoreLabels[i] = label;
    }
}

GameObject* BuildStoreMenu(Runtime& rt) {
    auto& screen = rt.CreateObject(kStoreMenuPrefab);
    screen.tag = "storeMenu";
    MakeCanvas(screen, kStoreOrder);
    Transform& root = screen.transform;

    // Takes every touch, so nothing of the menu or the play field below answers while it is open.
    auto& backdrop = FullScreen(rt, root, "Backdrop");
    auto* picture = backdrop.AddComponent<UIImage>();
    picture->SetSprite("Menu/Store/background");
    picture->raycastTarget = true;

    // The components come before the visible parts: the callbacks capture the handle and the
    // helpers write into the components' fields.
    auto* source = screen.AddComponent<AudioSource>();
    auto* header = screen.AddComponent<ScrollMenuScript>();
    auto* profile = screen.AddComponent<CreateProfile>();
    ComponentHandle<CreateProfile> handle = profile;
    profile->sfx = source;
    profile->buttonSectionSFX = rt.System<AudioSystem>().LoadClip("Sounds/buttonSectionSFX");
    profile->purchaseItemSFX = rt.System<AudioSystem>().LoadClip("Sounds/purchaseItemSFX");

    Strip(rt, root, *profile);
    Texts(rt, root, *profile);
    Buttons(rt, root, *profile, handle);
    Tabs(rt, root, *profile, handle);
    Header(rt, root, *profile, *header, handle);
    Scores(rt, root, *header);
    return &screen;
}

} // namespace

// The name constant serves both as the template's key and as the name of the built object.
void RegisterStoreMenuPrefab(Runtime& runtime) { runtime.RegisterTemplate(kStoreMenuPrefab, BuildStoreMenu); }
