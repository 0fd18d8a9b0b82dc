/*
 * Runs the countdown to a free gift and keeps it in the stored preferences. Start loads the saved
 * wait, Update counts it down and raises the stored ready flag once it has run out, and a pause or
 * the object's destruction saves the wait with the current date. Those two values belong together,
 * because a later load may take the time since that date off the wait. This class raises the ready
 * flag but does not lower it.
 */
#include "progression/timed_gift_controller.h"

#include "core/game_manager_singleton.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/services/device_clock.h"
#include "platform/services/platform_services.h"
#include "platform/storage/preference_store.h"
#include "progression/service_time.h"
#include "progression/stored_preferences.h"

#include <cmath>
#include <cstdio>

namespace {

platform::PreferenceStore& Prefs() { return StoredPreferences::Store(); }

/// The device's time; the epoch when the session has no clock (nothing is then counted away).
platform::DeviceTime DeviceNow() {
    platform::DeviceClock* clock = platform::PlatformServices::Current().clock;
    return clock ? clock->Now() : platform::DeviceTime{};
}

// Does nothing for an empty handle, and passes on only real changes, since Update asks for the
// same state frame after frame.
void SetActive(const engine::ObjectHandle& object, bool active) {
    if (engine::GameObject* o = object.get(); o && o->activeSelf() != active) o->SetActive(active);
}

constexpr float kBounceSpeed = 7.0f;
constexpr float kBounceHeight = 0.14f;

} // namespace

// An object may carry the tag without the controller, so the search goes on until one has it.
TimedGiftController* TimedGiftController::Find(engine::Runtime& rt) {
    for (engine::GameObject* object : rt.FindAllWithTag("giftButton")) {
        if (auto* controller = object->GetComponent<TimedGiftController>()) return controller;
    }
    return nullptr;
}

bool TimedGiftController::IsGiftReady() const { return Prefs().GetInt(kGiftActiveKey) != 0; }

// Stores the wait at once and marks it as loaded, so that later saves are let through. The ready
// flag is left alone: while it is set, Update shows the open gift whatever the timer says.
void TimedGiftController::SetTimer(float seconds) {
    Prefs().SetFloat(kGiftTimerKey, seconds);
    timer = seconds;
    loaded_ = true;
    if (engine::UIText* text = timerText.get()) {
        text->text = TimerText(seconds);
        SetActive(&text->gameObject(), true);
    }
}

void TimedGiftController::SaveCurrentTime() const {
    // Before the stored wait is read, the member holds only its default: writing it would lose the wait.
    if (loaded_) Prefs().SetFloat(kGiftTimerKey, static_cast<float>(timer));
}

void TimedGiftController::SaveCurrentDate() const {
    const platform::DeviceTime now = DeviceNow();
    // The clock gives its offset in seconds, ServiceTime takes minutes. Only the instants are
    // subtracted later, so a change of time zone does not count as time away.
    Prefs().SetString(kDateKey, ServiceTime{now.unixSeconds, now.utcOffsetSeconds / 60}.ToText());
}

void TimedGiftController::AdjustRemainingTime(bool discountSeconds) {
    auto& prefs = Prefs();
    const std::string saved = prefs.GetString(kDateKey);
    // An empty date means there is no earlier wait to go on with: a full 1800 seconds starts now.
    if (saved.empty()) {
        SaveCurrentDate();
        SetTimer(timedGiftTimer);
        return;
    }
    timer = prefs.GetFloat(kGiftTimerKey);
    loaded_ = true;
    if (!discountSeconds) return;
    const auto then = ServiceTime::Parse(saved);
    // Unreadable, or the clock was turned back: no time away, rather than a wait that grows.
    const std::int64_t away = then ? DeviceNow().unixSeconds - then->unixSeconds : 0;
    // The result may fall below zero: 600 seconds left and 900 away give -300, which Update takes
    // as run out and TimerText shows as 00:00.
    if (away > 0) timer -= static_cast<double>(away);
}

std::string TimedGiftController::TimerText(double seconds) {
    // A hair over, so that frame steps summing to just under a whole second show that second.
    const double left = std::max(0.0, seconds) + 1e-6;
    // Minutes are not carried into hours: 1799.5 seconds give 29:59, and 3600 would give 60:00.
    const int minutes = static_cast<int>(std::floor(left / 60.0));
    const int rest = static_cast<int>(std::floor(left - minutes * 60.0));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void TimedGiftController::Start() {
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    const bool launched = gm ? gm->gameOpen : false;
    // The flag is used up here: this Start takes the time away off the wait, while a later one
    // that finds it cleared reads the wait as it was saved.
    if (gm) gm->gameOpen = false;
    AdjustRemainingTime(launched);
}

void TimedGiftController::Update() {
    auto& prefs = Prefs();
    const bool dormant = prefs.GetInt(kFirstBonusPopupKey) == 0;
    SetActive(timerBadge, !dormant);
    // Leaving here keeps the wait from being counted down, and the gift from being marked ready,
    // while it is dormant.
    if (dormant) return;

    engine::UIImage* picture = badge.get();
    if (prefs.GetInt(kGiftActiveKey) == 0 && timer > 0.0) {
        if (picture) picture->SetSprite(clockBadge);
        bouncing_ = false;
        SetActive(openText, false);
        timer -= time().deltaTime;
        if (engine::UIText* text = timerText.get()) {
            SetActive(&text->gameObject(), true);
            text->text = TimerText(timer);
        }
    } else {
        // Reached when the wait has run out or the flag was already set. Once stored, the flag
        // alone leads here, so the gift stays ready after a reload.
        prefs.SetInt(kGiftActiveKey, 1);
        if (engine::UIText* text = timerText.get()) SetActive(&text->gameObject(), false);
        if (picture) picture->SetSprite(openBadge);
        SetActive(openText, true);
        bouncing_ = true;
    }
    playBounce = bouncing_;
    if (!picture) return;
    if (bouncing_) {
        bounceTime_ += time().unscaledDeltaTime;
        // The absolute value turns the sine into hops: the scale runs from 1 to 1.14 and is back
        // at 1 every pi / 7, about 0.45 seconds.
        const float hop = 1.0f + kBounceHeight * std::fabs(std::sin(bounceTime_ * kBounceSpeed));
        picture->gameObject().transform.localScale = {hop, hop};
    } else {
        bounceTime_ = 0.0f;
        picture->gameObject().transform.localScale = {1.0f, 1.0f};
    }
}

void TimedGiftController::OnApplicationPause(bool paused) {
    if (!loaded_) return; // Start reads the wait, with the time away, when it comes
    // The resume takes the gap since this date off the wait: 1200 seconds left and 300 away leave
    // 900.
    if (paused) {
        SaveCurrentDate();
        SaveCurrentTime();
    } else {
        AdjustRemainingTime(true);
    }
}

void TimedGiftController::OnDestroy() {
    // Destroyed before Start, the object has read nothing yet, and a fresh date would wipe out the
    // time away still to be counted.
    if (!loaded_) return;
    SaveCurrentDate();
    SaveCurrentTime();
}
