#pragma once

#include "engine/core/component.h"
#include "progression/preference_keys.h"

#include <string>

namespace engine {
class Runtime;
class UIImage;
class UIText;
} // namespace engine

/// The free gift's wait on the main menu's gift button: a countdown badge, then a bouncing open
/// badge once the gift is ready. The wait is 30 minutes of real time: game time counts while the
/// menu or a game runs, and the device's clock measures the time away (paused, in the background,
/// closed). Dormant until the first bonus popup, which makes the first gift ready at once.
class TimedGiftController : public engine::Component {
public:
    static constexpr float timedGiftTimer = 1800.0f;
    static constexpr const char* kGiftTimerKey = TimedGiftControllerKeys::kGiftTimerKey;
    static constexpr const char* kDateKey = TimedGiftControllerKeys::kDateKey;
    static constexpr const char* kGiftActiveKey = TimedGiftControllerKeys::kGiftActiveKey;
    static constexpr const char* kFirstBonusPopupKey = "firstBonusPopup";

    /// The countdown's pill, shown once the gift is no longer dormant.
    engine::ObjectHandle timerBadge;
    engine::ComponentHandle<engine::UIText> timerText;
    engine::ObjectHandle openText;
    /// The badge picture and the two pictures it shows.
    engine::ComponentHandle<engine::UIImage> badge;
    std::string openBadge = "Menu/timed_badge_open";
    std::string clockBadge = "Menu/timed_badge_clock";
    /// Seconds left. A double: a float near 1800 loses a few milliseconds a second to rounding, and
    /// the badge would show 29:58 one second after the gift was opened.
    double timer = timedGiftTimer;
    bool playBounce = false;

    /// The controller on the menu's gift button, if the menu is there.
    static TimedGiftController* Find(engine::Runtime& rt);

    bool IsGiftReady() const;
    void SetTimer(float seconds);
    void SaveCurrentTime() const;
    void SaveCurrentDate() const;
    /// Reloads the timer from the store; with discountSeconds the device time since the saved
    /// date is taken off it. A clock that went backwards counts as no time away.
    void AdjustRemainingTime(bool discountSeconds);
    /// "mm:ss" of a number of seconds, minutes and seconds rounded down.
    static std::string TimerText(double seconds);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    /// Every way back to the menu reloads the screen: the timer and its date are kept for it.
    void OnDestroy() override;

private:
    bool loaded_ = false;
    bool bouncing_ = false;
    float bounceTime_ = 0.0f;
};
