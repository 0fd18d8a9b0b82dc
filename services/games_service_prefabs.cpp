/*
 * Builds the object trees of the sign-in and leaderboard screens and registers both builders with
 * the runtime. Each builder makes a canvas with a dimming overlay, adds the screen's component,
 * then creates the visible pieces and stores those the component has to change in its fields.
 * Buttons reach the component through a handle captured in their callbacks. The builders only lay
 * things out; what a press or a board does is left to the components.
 */
#include "services/games_service_prefabs.h"

#include "canvas/canvas_parts.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "services/leaderboard_screen.h"
#include "services/local_games_service.h"
#include "services/sign_in_screen.h"

#include <string>

namespace {

using namespace engine;
using namespace canvas_parts;

/// Over the menu and its popups: the service's screens answer the button that opened them.
constexpr int kServiceScreenOrder = 60;
constexpr Color kHint = Color::FromHex(0x9A96AE);
constexpr float kRowHeight = 56.0f;

// The component is added before the buttons because their callbacks need its handle, while its
// text fields are filled in at the end, once the labels exist.
GameObject* BuildSignInScreen(Runtime& rt) {
    auto& screen = rt.CreateObject(LocalGamesService::kSignInScreen);
    MakeCanvas(screen, kServiceScreenOrder);
    Transform& root = screen.transform;
    DimmingOverlay(rt, root, 0.85f);
    auto* signIn = screen.AddComponent<SignInScreen>();
    // The callbacks capture this handle instead of the raw pointer and test it at each press, so a
    // press that comes when the component is gone does nothing.
    ComponentHandle<SignInScreen> handle = signIn;

    // High on the screen: a phone's keyboard covers the lower half while the player types.
    auto& panel = PictureNode(rt, root, "Panel", "Services/sign_in_panel", kCentre, {0.0f, 300.0f}, {900.0f, 1000.0f});
    panel.GetComponent<UIImage>()->raycastTarget = true;
    auto& ribbon = PictureNode(rt, panel.transform, "TitleRibbon", "GameOver/title_ribbon", kTop, {0.0f, 30.0f},
                               {800.0f, 210.0f});
    ShadowedLabel(rt, ribbon.transform, "Title", {0.0f, 18.0f}, {640.0f, 120.0f}, 76.0f, kPaper, {}, "sign_in_title");
    LocalizedLabel(rt, panel.transform, "Prompt", "sign_in_prompt", {0.0f, -50.0f}, {740.0f, 110.0f}, 46.0f, kInk);

    auto& field = PictureNode(rt, panel.transform, "NameField", "Services/name_field", kCentre, {0.0f, -170.0f},
                              {720.0f, 150.0f});
    // The hint and the typed name have the same position and box inside the field, so whichever
    // has something to show appears in the same place. Both are handed to the component below.
    UIText* hint = LocalizedLabel(rt, field.transform, "Hint", "sign_in_hint", {0.0f, 4.0f}, {640.0f, 100.0f}, 54.0f, kHint);
    UIText* name = Label(rt, field.transform, "NameText", {0.0f, 4.0f}, {640.0f, 100.0f}, 60.0f, kInk);
    // Keeps a long name on one line; a second line would not fit the field's height of 150 units
    // at this text size.
    name->wrap = false;

    auto* ok = Button(rt, panel.transform, "SignInOkButton", "Menu/button_green", kCentre, {0.0f, -350.0f}, {440.0f, 178.0f},
                      [handle] {
                          if (SignInScreen* s = handle.get()) s->OkButtonPressed();
                      });
    ShadowedLabel(rt, ok->gameObject().transform, "Label", {0.0f, 8.0f}, {360.0f, 120.0f}, 72.0f, kPaper, {}, "ok");
    Button(rt, panel.transform, "CloseButton", "Menu/close_button", kTopRight, {-40.0f, -130.0f}, {120.0f, 120.0f},
           [handle] {
               if (SignInScreen* s = handle.get()) s->CloseButtonPressed();
           });
    signIn->nameText = name;
    signIn->hintText = hint;
    return &screen;
}

// Follows the same order as the sign-in screen: component first, then the pieces, with the tabs,
// rows and texts stored in the component as they are made.
GameObject* BuildLeaderboardScreen(Runtime& rt) {
    auto& screen = rt.CreateObject(LocalGamesService::kLeaderboardScreen);
    MakeCanvas(screen, kServiceScreenOrder);
    Transform& root = screen.transform;
    DimmingOverlay(rt, root, 0.85f);
    auto* boards = screen.AddComponent<LeaderboardScreen>();
    ComponentHandle<LeaderboardScreen> handle = boards;

    auto& panel = PictureNode(rt, root, "Panel", "Services/board_panel", kCentre, {0.0f, -40.0f}, {980.0f, 1560.0f});
    panel.GetComponent<UIImage>()->raycastTarget = true;
    auto& ribbon = PictureNode(rt, panel.transform, "TitleRibbon", "GameOver/title_ribbon", kTop, {0.0f, 90.0f},
                               {800.0f, 210.0f});
    ShadowedLabel(rt, ribbon.transform, "Title", {0.0f, 18.0f}, {640.0f, 120.0f}, 76.0f, kPaper, {}, "leaderboard_title");

    // The level buttons' own pictures and colours: a tab looks like the mode it shows.
    static constexpr const char* kTabPictures[] = {"GameOver/level_button_basic", "GameOver/level_button_pro",
                                                   "GameOver/level_button_master"};
    // Pictures and keys are both in level order and read with level - 1, so they must be reordered
    // together. The order matches the level codes of GamesServiceIds::BoardForLevel: 1 basic, 2
    // pro, 3 master.
    static constexpr const char* kTabKeys[] = {"basic_level", "pro_level", "master_level"};
    for (int level = 1; level <= 3; ++level) {
        // Tab centres fall at -300, 0 and 300 for levels 1, 2 and 3. With tabs 280 units wide this
        // leaves a gap of 20 between neighbours.
        const float x = -300.0f + 300.0f * static_cast<float>(level - 1);
        auto* tab = Button(rt, panel.transform, std::string("Tab") + std::to_string(level), kTabPictures[level - 1], kTop,
                           {x, -200.0f}, {280.0f, 110.0f}, [handle, level] {
                               if (LeaderboardScreen* s = handle.get()) s->ShowBoard(level);
                           });
        // Lets the picture stretch to the tab's 280 by 110 units instead of keeping its own
        // proportions.
        tab->gameObject().GetComponent<UIImage>()->preserveAspect = false;
        // Right of the badge the level picture carries on its left.
        LocalizedLabel(rt, tab->gameObject().transform, "Label", kTabKeys[level - 1], {34.0f, 4.0f}, {196.0f, 80.0f}, 44.0f,
                       kPaper);
        // Tabs are stored from index 0 while levels count from 1, so level 3 goes to tabs[2].
        boards->tabs[static_cast<std::size_t>(level - 1)] = tab->gameObject().GetComponent<UIImage>();
    }

    // Below the tabs (their lower edge 255 units under the panel's top) with a gap, and above the
    // player's line, however many rows a board holds.
    auto& list = Node(rt, panel.transform, "Rows", kTop, {0.0f, -855.0f}, {840.0f, 1170.0f});
    // All rows are created here once, as many as the component has places for, and their parts are
    // stored in its rows array.
    for (std::size_t i = 0; i < LeaderboardScreen::kRows; ++i) {
        // Measured from the list's centre, so 585 is its upper edge, half of 1170. The first row's
        // centre is at 555, which puts its top at 583, just inside the list; the second is at 499,
        // one row height lower. A change to the list's height needs the same change here.
        const float y = 585.0f - 30.0f - kRowHeight * static_cast<float>(i);
        auto& row = Node(rt, list.transform, "Row" + std::to_string(i + 1), kCentre, {0.0f, y}, {820.0f, kRowHeight});
        auto& highlight = Node(rt, row.transform, "Highlight", kCentre, {}, {820.0f, kRowHeight});
        auto* mark = highlight.AddComponent<UIImage>();
        mark->SetSprite("Services/board_row_player");
        LeaderboardScreen::Row& r = boards->rows[i];
        r.object = &row;
        r.highlight = mark;
        // The columns are placed from the row's centre and must stay within -410 to 410: the place
        // column begins at -360 - 40 = -400 and the date column ends at 325 + 75 = 400.
        r.place = Label(rt, row.transform, "Place", {-360.0f, 0.0f}, {80.0f, 50.0f}, 38.0f, kInk);
        r.name = Label(rt, row.transform, "Name", {-105.0f, 0.0f}, {400.0f, 50.0f}, 38.0f, kInk);
        r.name->horizontal = HorizontalAlign::Left;
        // A wrapped name would run into the neighbouring rows, which are only 56 units high.
        r.name->wrap = false;
        r.score = Label(rt, row.transform, "Score", {165.0f, 0.0f}, {160.0f, 50.0f}, 38.0f, kInk);
        // Right alignment keeps the units digits of all scores under each other.
        r.score->horizontal = HorizontalAlign::Right;
        r.date = Label(rt, row.transform, "Date", {325.0f, 0.0f}, {150.0f, 50.0f}, 28.0f, kHint);
    }
    boards->emptyText = LocalizedLabel(rt, list.transform, "EmptyText", "board_empty", {0.0f, 200.0f}, {700.0f, 200.0f},
                                       48.0f, kHint);
    // Unlike the empty-board text, this label is made without a text key, so it has no wording
    // until the component sets one. It lies 670 units below the panel's centre, under the rows.
    boards->playerLine = Label(rt, panel.transform, "PlayerLine", {0.0f, -670.0f}, {800.0f, 80.0f}, 44.0f, kInk);

    Button(rt, panel.transform, "CloseButton", "Menu/close_button", kTopRight, {-30.0f, -40.0f}, {120.0f, 120.0f},
           [handle] {
               if (LeaderboardScreen* s = handle.get()) s->CloseButtonPressed();
           });
    return &screen;
}

} // namespace

// The templates are registered under the same constants that name the created objects, so the
// service can ask for a screen by that constant. This has to happen before either screen is first
// instantiated.
void RegisterGamesServicePrefabs(Runtime& runtime) {
    runtime.RegisterTemplate(LocalGamesService::kSignInScreen, BuildSignInScreen);
    runtime.RegisterTemplate(LocalGamesService::kLeaderboardScreen, BuildLeaderboardScreen);
}
