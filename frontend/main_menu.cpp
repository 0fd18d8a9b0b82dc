/*
 * Runs the main menu panel frame by frame: tilt pushes the sliding bodies, a finger can drag the
 * piece of garbage, and an idle menu lets the runtime draw a calm frame. IsInUse gates all of
 * this, as well as the hints and the physics bodies, so hiding the panel through its canvas group
 * stops them together. A drag runs from FollowPointer through OnBeginDrag and OnDrag to OnEndDrag,
 * which turns the collision flags into one call on the screen controller. The hint routine and the
 * games service sign-in start once, in Start.
 */
#include "frontend/main_menu.h"

#include "core/const_vars.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "flow/screen_setup.h"
#include "frontend/main_menu_hand_controller.h"
#include "frontend/menu_button_body.h"
#include "platform/storage/preference_store.h"
#include "progression/coin_wallet.h"
#include "progression/objectives_panel.h"
#include "progression/stored_preferences.h"
#include "services/games_service.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"

namespace {

constexpr const char* kFirstBonusPopupKey = "firstBonusPopup";

void Shift(const engine::ObjectHandle& object, engine::Vector2 by) {
    engine::GameObject* o = object.get();
    if (!o) return;
    if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->anchoredPosition = rect->anchoredPosition + by;
}

engine::RectTransform* RectOf(const engine::ObjectHandle& object) {
    engine::GameObject* o = object.get();
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

// An object with a button answers through IsInteractable; one without a button counts as pressable
// while it is active in the hierarchy.
bool CanBePressed(const engine::ObjectHandle& object) {
    engine::GameObject* o = object.get();
    if (!o) return true; // not known to the menu: nothing says it cannot be pressed
    const auto* button = o->GetComponent<engine::UIButton>();
    return button ? button->IsInteractable() : o->activeInHierarchy();
}

} // namespace

// The result is negative on each path, and the caller subtracts it, so a button speeds up towards
// the tilt. When the tilt pushes a button further out from the centre, the push grows with
// distance: x = 0.5 gives -5 and x = 2 gives -20. When it pushes back towards the centre, or x is
// 0, the factor is a flat -10.
float MainMenu::TiltFactor(float x, float acceleration) {
    if (x > 0.0f && acceleration > 0.0f) return -kTiltFactor * x;
    if (x < 0.0f && acceleration < 0.0f) return kTiltFactor * x;
    return -kTiltFactor;
}

// ---- Lifecycle --------------------------------------------------------------------------------------

void MainMenu::Awake() {
    if (engine::GameObject* tag = free.get()) tag->SetActive(false);
    // The gift button starts closed while the stored value is 0; EnableGiftButton(true) opens it.
    if (StoredPreferences::Store().GetInt(kFirstBonusPopupKey) == 0) EnableGiftButton(false);
    // Below this aspect the top controls move down by 35 canvas units. A control whose handle is
    // empty is left out by Shift.
    if (ConstVars::ScaleFactor() < ConstVars::kNarrowScreenAspect) {
        for (const engine::ObjectHandle* control : {&settingsButton, &trophyButton, &coinNumber, &tutoVideoButton}) {
            Shift(*control, {0.0f, -kLongScreenShift});
        }
    }
}

void MainMenu::Start() {
    InitGamesServices();
    if (engine::RectTransform* rect = RectOf(dragGarbage)) startPosition = rect->anchoredPosition;
    StartRoutine(ShowHints());
}

void MainMenu::Update() {
    // The flag makes this a single shift on the first update; without it the button would move 35
    // units left each frame.
    if (!isTutoButtonMoved) {
        isTutoButtonMoved = true;
        Shift(tutoVideoButton, {-kLongScreenShift, 0.0f});
    }
    if (!IsInUse()) {
        // A drag cut short by the menu going out of use is ended here, so the piece returns to its
        // place and no finger stays recorded as holding it.
        if (isDragging()) OnEndDrag();
        return;
    }
    SlideWithTilt();
    FollowPointer();
    AllowCalmFrameWhenIdle();
}

void MainMenu::LateUpdate() {
    // The bodies take part only while the menu can be used, so that nothing of it meets the play.
    if (engine::GameObject* root = bodies.get()) {
        const bool inUse = IsInUse();
        // The comparison limits SetActive to real changes of state.
        if (root->activeSelf() != inUse) root->SetActive(inUse);
    }
}

// The canvas must be enabled and its object active; then the panel must be active and its group
// interactable. HideMainPanel clears that last flag, which is how a faded menu counts as out of
// use though its objects stay active. Without a panel the canvas alone decides, and without a
// group the panel's active state is enough.
bool MainMenu::IsInUse() const {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas || !canvas->enabled || !gameObject().activeInHierarchy()) return false;
    engine::GameObject* panel = mainPanel.get();
    if (!panel) return true;
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    return panel->activeInHierarchy() && (!group || group->interactable);
}

// ---- Tilt ----------------------------------------------------------------------------------------------

void MainMenu::SlideWithTilt() {
    const float dt = time().deltaTime;
    const float a = input().acceleration().x;
    for (const auto& handle : slidingBodies) {
        MenuButtonBody* slider = handle.get();
        if (!slider || !slider->gameObject().activeInHierarchy()) continue;
        auto* body = slider->gameObject().GetComponent<engine::Rigidbody2D>();
        if (!body) continue;
        const float x = slider->transform().position().x;
        engine::Vector2 velocity = body->velocity();
        // For dt = 0.02, x = 0.5 and a = 0.2 the factor is -5, so velocity.x grows by 0.02. With a
        // = -0.2 the factor is -10 and velocity.x falls by 0.04.
        velocity.x -= dt * TiltFactor(x, a) * a;
        body->SetVelocity(velocity);
    }
}

// ---- Pace ----------------------------------------------------------------------------------------------

void MainMenu::AllowCalmFrameWhenIdle() {
    const engine::Input& in = input();
    const double now = time().unscaledTime;
    if (!in.touches().empty()) lastTouchSeconds_ = now;
    // lastTouchSeconds_ starts at -1, so at time 0 the difference is already 1 and a menu that has
    // not been touched need not wait.
    if (now - lastTouchSeconds_ < kCalmAfterTouchSeconds || isDragging()) return;
    // The test is for exactly zero, so the slightest sideways reading keeps the full frame rate.
    if (in.acceleration().x != 0.0f) return;
    for (const auto& handle : slidingBodies) {
        const MenuButtonBody* slider = handle.get();
        if (!slider || !slider->gameObject().activeInHierarchy()) continue;
        const auto* body = slider->gameObject().GetComponent<engine::Rigidbody2D>();
        // A button still sliding after the tilt has gone also needs the full rate.
        if (body && body->velocity() != engine::Vector2{}) return;
    }
    runtime().AllowCalmFrame();
}

// ---- Dragging the piece ----------------------------------------------------------------------------------

void MainMenu::FollowPointer() {
    engine::RectTransform* piece = RectOf(dragGarbage);
    if (!piece) return;
    engine::Input& in = runtime().input();
    for (const engine::Touch& touch : in.touches()) {
        if (!isDragging()) {
            // Only a touch that lands on the piece itself, not on a control drawn over it.
            if (touch.phase == engine::TouchPhase::Began &&
                runtime().System<engine::CanvasSystem>().HitTest(touch.position) == &piece->gameObject()) {
                // Held by the menu: the thrower behind the piece must not take it for a tap.
                in.ClaimTouch(touch.fingerId);
                // isDragging reads this field, so from here on the other touches of the same pass
                // fall through to the finger check below.
                dragFinger_ = touch.fingerId;
                OnBeginDrag(touch.position);
            }
            // The touch that starts the drag moves nothing yet; OnDrag first runs for it on a
            // later update.
            continue;
        }
        if (touch.fingerId != dragFinger_) continue;
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled) {
            // A cancelled touch drops the piece just as a lifted finger does.
            OnDrag(touch.position);
            OnEndDrag();
        } else {
            OnDrag(touch.position);
        }
        // OnEndDrag may have cleared the finger and run a button's action, so going on could start
        // a second drag in the same pass.
        return;
    }
}

// Taken again at each pick-up, so the piece goes back to where it lay when this drag began.
void MainMenu::OnBeginDrag(engine::Vector2 /*pointer*/) {
    if (engine::RectTransform* rect = RectOf(dragGarbage)) startPosition = rect->anchoredPosition;
}

void MainMenu::OnDrag(engine::Vector2 pointer) {
    engine::RectTransform* rect = RectOf(dragGarbage);
    if (!rect) return;
    // The picture and its physics body are moved separately from the same pointer. The body goes
    // through the main camera with z set to 0; without a camera it stays where it is.
    rect->SetWorldPositionFromScreen(pointer);
    if (MenuButtonBody* body = dragBody.get()) {
        if (const engine::Camera* camera = engine::Camera::main(runtime())) {
            engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
            world.z = 0.0f;
            body->transform().SetPosition(world);
        }
    }
}

// The choice is copied to locals before the piece goes home and the flags are cleared, so the
// action starts from a finished drag and no flag carries over to the next one. This tidying
// happens even when there is no screen to call.
void MainMenu::OnEndDrag() {
    dragFinger_ = -1;
    ScreenSetup* screen = mainScreen.get();
    // The piece presses a button as a finger would: a button that cannot be pressed stays unpressed.
    const bool outfit = outfitDragCollide && CanBePressed(costumeButton);
    const bool play = playDragCollide && CanBePressed(playButton);
    const bool gift = giftDragCollide && CanBePressed(giftButton);
    if (engine::RectTransform* rect = RectOf(dragGarbage)) {
        rect->anchoredPosition = startPosition;
        if (MenuButtonBody* body = dragBody.get()) body->MoveToElement();
    }
    outfitDragCollide = playDragCollide = giftDragCollide = false;
    if (!screen) return;
    // At most one action runs, in the order outfit, play, gift. If the piece touches both outfit
    // and play, the store opens; if outfit cannot be pressed, play gets its turn.
    if (outfit) {
        screen->storeButtonPressed();
    } else if (play) {
        screen->playButtonPressed();
    } else if (gift) {
        screen->giftButtonPressed();
    }
}

// ---- Panel and buttons ----------------------------------------------------------------------------------------

void MainMenu::EnableGiftButton(bool enable) {
    if (engine::GameObject* button = giftButton.get()) {
        if (auto* press = button->GetComponent<engine::UIButton>()) press->interactable = enable;
    }
    if (engine::GameObject* badge = timedBadge.get()) badge->SetActive(enable);
}

void MainMenu::showFreeTag() {
    // The tag shows from exactly 200 coins; 199 leaves it hidden.
    if (engine::GameObject* tag = free.get()) tag->SetActive(CoinWallet::OwnedCoins() >= giftPrice);
}

void MainMenu::showFreeTagForFirstPopup() {
    // Unlike showFreeTag, this does not look at the number of coins.
    if (engine::GameObject* tag = free.get()) tag->SetActive(true);
}

bool MainMenu::CanShowCoinPopup() const { return !coinPopup.empty() && runtime().HasTemplate(coinPopup); }

void MainMenu::showCoinPopup() {
    if (CanShowCoinPopup()) runtime().Instantiate(coinPopup);
}

void MainMenu::ShowObjectivesPanel(bool show) {
    engine::GameObject* panel = objPanel.get();
    if (!panel) return;
    panel->SetActive(show);
    // InitPanel runs after the panel has been switched on, and not when it is being hidden.
    if (auto* challenges = panel->GetComponent<ObjectivesPanel>(); challenges && show) challenges->InitPanel();
}

void MainMenu::HideMainPanel(bool hide) {
    engine::GameObject* panel = mainPanel.get();
    if (!panel) return;
    // Fading works through the group alone; a panel without one is left unchanged.
    if (auto* group = panel->GetComponent<engine::CanvasGroup>()) {
        group->alpha = hide ? 0.0f : 1.0f;
        group->interactable = !hide;
        group->blocksRaycasts = !hide;
    }
}

void MainMenu::tutoVideoButtonPressed() {
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    if (!tutoVideo.empty() && runtime().HasTemplate(tutoVideo)) runtime().Instantiate(tutoVideo);
}

engine::Routine MainMenu::ShowHints() {
    co_await engine::WaitRealSeconds{kFirstHintDelay};
    // Hints fall due after 2.5, 7.5 and 12.5 seconds, as tap, swipe, tap. The turn changes even
    // when a hint is held back, so a swipe missed at 7.5 seconds is still followed by a tap.
    for (bool tap = true;; tap = !tap) {
        if (MainMenuHandController* hand = hintHand.get(); hand && IsInUse() && !isDragging()) {
            if (tap) {
                hand->startTapAnimation();
            } else {
                hand->startSwipeAnimation();
            }
        }
        co_await engine::WaitRealSeconds{kHintInterval};
    }
}

// ---- Games service ---------------------------------------------------------------------------------------------

void MainMenu::InitGamesServices() {
    // The callback holds a handle instead of this, because the answer may come after the menu has
    // been destroyed; get() then gives null and nothing is called.
    engine::ComponentHandle<MainMenu> self = this;
    GamesService::Current().Authenticate(true, [self](bool success) {
        if (MainMenu* menu = self.get()) menu->SignInCallback(success);
    });
}

void MainMenu::SignInCallback(bool /*success*/) {}

void MainMenu::LeaderboardButtonPressed() {
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    UsageEvents::Record("mainMenuLeaderboardsButtonPressed");
    GamesService& service = GamesService::Current();
    if (service.IsSignedIn()) {
        service.ShowLeaderboards();
        return;
    }
    engine::ComponentHandle<MainMenu> self = this;
    service.Authenticate(false, [self](bool success) {
        if (MainMenu* menu = self.get()) menu->SignInCallback(success);
    });
}

void MainMenu::SaveLeaderboardScore(int level, int score) {
    GamesService& service = GamesService::Current();
    if (!service.IsSignedIn()) return;
    // A level without a board reports nothing.
    if (const std::string* board = GamesServiceIds::BoardForLevel(level)) service.ReportScore(*board, score);
}
