/*
 * Builds the daily popup: a panel with title and day line, and on it two prize groups in the same
 * place, one for coins and one for a costume. DailyPopup receives handles to the parts it fills,
 * and the buttons call back into it through a handle. Building chooses no prize; that waits for
 * configureDailyPopup(), after which one of the groups is shown.
 */
#include "canvas/canvas_parts.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/flow_prefabs.h"
#include "progression/daily_popup.h"
#include "progression/reward_prefabs.h"
#include "services/shine_spin.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Over the menu and the gift screen: the day is announced whatever else is open.
constexpr int kDailyPopupOrder = 45;
/// The prize's amount and name: warm like the coins, and dark enough to read on the cream panel.
constexpr Color kPrizeOrange = Color::FromHex(0xFF8A3D);

/// The turning rays behind a prize.
void Rays(Runtime& rt, Transform& parent, Vector2 at, float size) {
    // Each group calls this before adding its prize picture, so that the rays lie behind it.
    auto& rays = PictureNode(rt, parent, "Rays", "Rewards/reward_rays", kCentre, at, {size, size});
    rays.GetComponent<UIImage>()->color = Color{1.0f, 1.0f, 1.0f, 0.8f};
    rays.AddComponent<ShineSpin>();
}

GameObject* BuildDailyPopup(Runtime& rt) {
    auto& popup = rt.CreateObject(kDailyPopupPrefab);
    popup.tag = "DailyPopup";
    MakeCanvas(popup, kDailyPopupOrder);
    Transform& root = popup.transform;

    DimmingOverlay(rt, root, 0.85f);

    // Places in the panel's picture, from its centre: the title on its ribbon, the day's line under
    // it, the prize in its tray, and the prize's amount or name over the button below the tray.
    auto& panel = PictureNode(rt, root, "Panel", "Rewards/daily_panel", kCentre, {0.0f, -20.0f}, {880.0f, 1160.0f});
    // The panel takes taps itself, so one that misses the buttons does not go through to what lies
    // beneath.
    panel.GetComponent<UIImage>()->raycastTarget = true;
    UIText* title = ShadowedLabel(rt, panel.transform, "Title", {0.0f, 428.0f}, {500.0f, 96.0f}, 72.0f, kPaper);
    PictureNode(rt, panel.transform, "Calendar", "Rewards/calendar", kCentre, {-270.0f, 300.0f}, {104.0f, 104.0f});
    UIText* day = Label(rt, panel.transform, "DayText", {60.0f, 298.0f}, {500.0f, 80.0f}, 54.0f, kInk);
    // Shared by both groups, so coins and costume appear at the same spot. The rays, 420 high
    // around y 30, reach from -180 to 240 and stay clear of the day line, whose lower edge is at
    // 258.
    const Vector2 tray{0.0f, 30.0f};

    auto* daily = popup.AddComponent<DailyPopup>();
    // The button actions capture this handle rather than the pointer, so a tap that comes after
    // the popup has gone does nothing.
    ComponentHandle<DailyPopup> handle = daily;

    // ---- Coins -------------------------------------------------------------------------------------
    auto& money = Node(rt, panel.transform, "MoneyPopup", kCentre, {0.0f, 0.0f}, {880.0f, 1160.0f});
    // The group has the panel's size and centre, so places inside it are measured just like those
    // on the panel itself.
    Rays(rt, money.transform, tray, 420.0f);
    PictureNode(rt, money.transform, "Coins", "Rewards/daily_coins", kCentre, tray, {345.0f, 299.0f});
    UIText* amount = ShadowedLabel(rt, money.transform, "MoneyText", {0.0f, -262.0f}, {520.0f, 110.0f}, 100.0f, kPrizeOrange);
    // Uses the back action because the coins were already paid in ShowCoinPanel(); there is only
    // the popup left to close.
    auto* ok = Button(rt, money.transform, "OkButton", "Menu/button_green", kCentre, {0.0f, -445.0f}, {420.0f, 160.0f},
                      [handle] {
                          if (DailyPopup* p = handle.get()) p->backButtonPressed();
                      });
    ShadowedLabel(rt, ok->gameObject().transform, "Label", {0.0f, 8.0f}, {340.0f, 110.0f}, 68.0f, kPaper, {}, "ok");

    // ---- A costume -------------------------------------------------------------------------------------
    auto& costume = Node(rt, panel.transform, "CostumePopup", kCentre, {0.0f, 0.0f}, {880.0f, 1160.0f});
    Rays(rt, costume.transform, tray, 420.0f);
    // The picture here is just a filling: ShowCostumePanel() replaces it with the preview of the
    // costume won before the group is shown.
    auto& preview = PictureNode(rt, costume.transform, "DinoCostume", "CostumePreview/pajamas", kCentre, tray,
                                {360.0f, 360.0f});
    UIText* name = ShadowedLabel(rt, costume.transform, "CostumeName", {0.0f, -250.0f}, {700.0f, 96.0f}, 76.0f, kPrizeOrange);
    LocalizedLabel(rt, costume.transform, "NewCostume", "reward_subtitle", {0.0f, -332.0f}, {700.0f, 56.0f}, 42.0f, kInk);
    // The Use button spans x -200 to 200 and the share button 230 to 370, which leaves a gap of 30
    // and stays inside the panel's half width of 440. Widening either means moving the other.
    auto* use = Button(rt, costume.transform, "UseButton", "Menu/button_green", kCentre, {0.0f, -462.0f},
                       {400.0f, 150.0f}, [handle] {
                           if (DailyPopup* p = handle.get()) p->UseButtonPressed();
                       });
    ShadowedLabel(rt, use->gameObject().transform, "Label", {0.0f, 8.0f}, {320.0f, 104.0f}, 64.0f, kPaper, {}, "use");
    // Sharing leaves the popup open, so the player can still put the costume on afterwards.
    Button(rt, costume.transform, "ShareButton", "Menu/share_button", kCentre, {300.0f, -462.0f}, {140.0f, 140.0f},
           [handle] {
               if (DailyPopup* p = handle.get()) p->ShareButtonPressed();
           });
    // Closes without dressing the thrower; the costume stays unlocked, since UnlockCostume() has
    // already stored it.
    Button(rt, costume.transform, "CloseButton", "Menu/close_button", kTopRight, {-40.0f, -150.0f}, {120.0f, 120.0f},
           [handle] {
               if (DailyPopup* p = handle.get()) p->backButtonPressed();
           });

    // DailyPopup reaches its parts through these handles alone. Awake() hides the two groups
    // through moneyPopup and costumePopup, so both must be set by the time it runs; an empty
    // handle is skipped and its group would stay visible.
    daily->moneyText = amount;
    daily->moneyPopup = &money;
    daily->costumePopup = &costume;
    daily->dinoCostume = preview.GetComponent<UIImage>();
    daily->costumeDescription = name;
    // A template name, not an object: the confetti is made when a costume is unlocked, and a coin
    // day has none.
    daily->confeti = kConfettiPrefab;
    daily->title = title;
    daily->dayText = day;
    return &popup;
}

} // namespace

void RegisterDailyPopupPrefab(Runtime& runtime) { runtime.RegisterTemplate(kDailyPopupPrefab, BuildDailyPopup); }
