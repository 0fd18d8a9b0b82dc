/*
 * Builds the gift screen, the rising coin text and the menu button's timer badge in code, and
 * registers the first two as templates. BuildGiftScreen creates the pictures from back to front,
 * wires the buttons to GiftDumpster's methods and then fills the handles through which that
 * component reaches its widgets. AddTimedGift works on the menu's own gift button instead, so the
 * countdown does not depend on the gift screen being open.
 */
#include "canvas/canvas_parts.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/flow_prefabs.h"
#include "progression/gift_dumpster.h"
#include "progression/reward_prefabs.h"
#include "progression/rising_bonus_text.h"
#include "progression/timed_gift_controller.h"
#include "services/shine_spin.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Over the menu, under the daily popup and the pause screens.
constexpr int kGiftScreenOrder = 30;
// Used both to register the template and to fill coinBonusTemplate; showCoinBonus does nothing
// when the two names differ.
constexpr const char* kCoinBonusPrefab = "GiftCoinBonus";
constexpr Color kSunny = Color::FromHex(0xFFD23F);
/// The ready gift's call on the white timer pill: warm, and dark enough to read on white.
constexpr Color kReadyRed = Color::FromHex(0xE5484D);

GameObject* BuildGiftScreen(Runtime& rt) {
    auto& screen = rt.CreateObject("GiftDumpster");
    screen.tag = "GiftScreen";
    MakeCanvas(screen, kGiftScreenOrder);
    Transform& root = screen.transform;

    DimmingOverlay(rt, root, 0.9f);

    auto* gift = screen.AddComponent<GiftDumpster>();
    ComponentHandle<GiftDumpster> handle = gift;
    // Makes a press handler from a method of the screen. It holds a handle, not a pointer, so a
    // press that arrives after the screen is destroyed is ignored.
    auto call = [handle](void (GiftDumpster::*method)()) {
        return [handle, method] {
            if (GiftDumpster* g = handle.get()) (g->*method)();
        };
    };

    // ---- The top row: back and the balance ----------------------------------------------------------
    auto* back = Button(rt, root, "BackButton", "Menu/back_button", kTopLeft, {110.0f, -130.0f}, {150.0f, 150.0f},
                        call(&GiftDumpster::backButtonPressed));
    auto& balance = PictureNode(rt, root, "CoinBalance", "Menu/coin_counter", kTopRight, {-190.0f, -130.0f},
                                {300.0f, 110.0f});
    // The "0" is replaced by the real balance when Awake calls SaveCoins.
    UIText* coins = Label(rt, balance.transform, "CoinNumber", {36.0f, 2.0f}, {200.0f, 90.0f}, 56.0f, kPaper, "0");

    auto& ribbon = PictureNode(rt, root, "TitleRibbon", "GameOver/title_ribbon", kTop, {0.0f, -330.0f}, {800.0f, 210.0f});
    ShadowedLabel(rt, ribbon.transform, "Title", {0.0f, 18.0f}, {640.0f, 120.0f}, 80.0f, kPaper, {}, "gift_title");

    // ---- The dumpster and its prize, back to front ------------------------------------------------------
    // Low enough that the prize and its amount above it stay clear of the title.
    const Vector2 dumpsterAt{0.0f, 60.0f};
    // Shared by the closed picture and both open halves, so that the dumpster does not jump when
    // openDumpster swaps them.
    const Vector2 dumpsterSize{640.0f, 640.0f};
    auto& rays = PictureNode(rt, root, "Rays", "Rewards/reward_rays", kCentre, dumpsterAt + Vector2{0.0f, 60.0f},
                             {820.0f, 820.0f});
    rays.GetComponent<UIImage>()->color = Color{1.0f, 1.0f, 1.0f, 0.55f};
    rays.AddComponent<ShineSpin>();
    // The order of creation is the drawing order: the prize comes after the back half and before
    // the front half, so it seems to stand inside the dumpster.
    auto& behind = PictureNode(rt, root, "DumpsterBehind", "Rewards/dumpster_open_back", kCentre, dumpsterAt, dumpsterSize);
    auto& prize = PictureNode(rt, root, "Price", "Rewards/prize_coins", kCentre, dumpsterAt + Vector2{0.0f, 170.0f},
                              {300.0f, 250.0f});
    // Above the prize: under it the dumpster's front would hide it.
    UIText* prizeText =
        ShadowedLabel(rt, prize.transform, "PriceText", {0.0f, 200.0f}, {600.0f, 100.0f}, 84.0f, kSunny);
    auto& front = PictureNode(rt, root, "DumpsterFront", "Rewards/dumpster_open_front", kCentre, dumpsterAt, dumpsterSize);
    auto& closed = PictureNode(rt, root, "Dumpster", "Rewards/dumpster_closed", kCentre, dumpsterAt, dumpsterSize);
    // Puts the turning point near the base, so that Shake rocks the dumpster instead of spinning
    // it about its middle. Moving the pivot from 0.5 to 0.1 would lift the picture by 0.4 of its
    // height, so it is lowered by 640 * 0.4 = 256; the bottom edge stays at 60 - 320 = -196 - 64 =
    // -260.
    closed.GetComponent<RectTransform>()->pivot = {0.5f, 0.1f};
    closed.GetComponent<RectTransform>()->anchoredPosition.y -= dumpsterSize.y * 0.4f;
    auto* tap = closed.AddComponent<UIButton>();
    // A tap opens the dumpster at once, without waiting for the shaking to end.
    tap->onClick = call(&GiftDumpster::openDumpster);
    // This button is disabled except during the shaking. With no transition and a white disabled
    // tint, the picture keeps the white or grey that Awake gives it to show whether a gift is
    // ready.
    tap->transition = UIButton::Transition::None;
    tap->disabledTint = Color::White();

    // ---- Buttons --------------------------------------------------------------------------------------------
    auto* open = Button(rt, root, "BuyButton", "Rewards/open_button", kCentre, {0.0f, -380.0f}, {460.0f, 186.0f},
                        call(&GiftDumpster::buyButtonPressed));
    open->disabledTint = Color{0.7f, 0.7f, 0.72f, 1.0f};
    // Beside the dumpster icon drawn into the button's left end.
    UIText* openText = Label(rt, open->gameObject().transform, "Label", {62.0f, 10.0f}, {300.0f, 120.0f}, 72.0f, kPaper);
    auto* use = Button(rt, root, "UseButton", "Menu/button_green", kCentre, {0.0f, -600.0f}, {420.0f, 170.0f},
                       call(&GiftDumpster::UseButtonPressed));
    // GivePrize finds this label by searching the button's children for a text, so it must stay a
    // child and the only text there.
    Label(rt, use->gameObject().transform, "Label", {0.0f, 8.0f}, {360.0f, 120.0f}, 64.0f, kPaper);
    auto* video = Button(rt, root, "CoinVideoButton", "Rewards/coin_video_button", kBottom, {0.0f, 170.0f},
                         {460.0f, 178.0f}, call(&GiftDumpster::freeCoinsButtonPressed));
    LocalizedLabel(rt, video->gameObject().transform, "Label", "gift_video", {50.0f, 8.0f}, {320.0f, 110.0f}, 56.0f,
                   kPaper);

    // GiftDumpster checks each of these handles before use, so one left out raises no error; its
    // part of the screen simply stops reacting. The menu and the timer are not set here because
    // Awake looks them up.
    gift->dumpster = closed.GetComponent<UIImage>();
    gift->buyButton = open;
    gift->buyButtonText = openText;
    gift->useButton = use;
    gift->coinNumber = coins;
    gift->dumpsterFront = front.GetComponent<UIImage>();
    gift->dumpsterBehind = behind.GetComponent<UIImage>();
    gift->price = prize.GetComponent<UIImage>();
    gift->priceText = prizeText;
    gift->backButton = back;
    gift->dumpsterButton = tap;
    gift->coinsForAdButton = video;
    // The whole counter and not just its number, because Awake moves it down on long screens.
    gift->coinBalance = &balance;
    gift->confeti = kConfettiPrefab;
    gift->coinBonusTemplate = kCoinBonusPrefab;
    return &screen;
}

GameObject* BuildCoinBonus(Runtime& rt) {
    auto& rising = rt.CreateObject(kCoinBonusPrefab);
    Place(rising, kCentre, {0.0f, 0.0f}, {300.0f, 120.0f});
    // Text and position are only starting values: showCoinBonus overwrites both after making the
    // object.
    ShadowedLabel(rt, rising.transform, "Amount", {0.0f, 0.0f}, {300.0f, 120.0f}, 84.0f, kSunny, "+10");
    rising.AddComponent<RisingBonusText>();
    return &rising;
}

} // namespace

void RegisterGiftScreenPrefab(Runtime& runtime) {
    runtime.RegisterTemplate(kGiftScreenPrefab, BuildGiftScreen);
    runtime.RegisterTemplate(kCoinBonusPrefab, BuildCoinBonus);
}

void AddTimedGift(Runtime& rt, GameObject& giftButton, GameObject& badge) {
    // Left of the badge in the button's corner, so that its text stays clear of the clock.
    auto& pill = PictureNode(rt, giftButton.transform, "TimerBadge", "Menu/timer_badge", kCentre, {-40.0f, 150.0f},
                             {230.0f, 86.0f});
    // Sample text that holds the place until a real time is written.
    UIText* countdown = Label(rt, pill.transform, "TimerText", {0.0f, 2.0f}, {200.0f, 70.0f}, 46.0f, kInk, "30:00");
    UIText* ready = LocalizedLabel(rt, pill.transform, "OpenText", "gift_ready", {0.0f, 2.0f}, {200.0f, 70.0f}, 44.0f,
                                   kReadyRed);
    // Lies on the same spot as the countdown, so the two must not show together; the pill starts
    // with the countdown.
    ready->gameObject().SetActive(false);
    auto* controller = giftButton.AddComponent<TimedGiftController>();
    controller->timerBadge = &pill;
    controller->timerText = countdown;
    controller->openText = &ready->gameObject();
    controller->badge = badge.GetComponent<UIImage>();
}
