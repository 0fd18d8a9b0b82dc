#pragma once

#include "engine/core/component.h"
#include "platform/http/http_client.h"
#include "progression/service_time.h"

#include <functional>
#include <optional>
#include <string>

/// Counts the days a player comes back, by the world-clock service's time and never the device's, so
/// that changing the phone's date gains nothing. A component of the main screen: a check in flight,
/// and any retry waiting, end when the screen closes. A counted day opens the daily popup.
class DailyReward : public engine::Component {
public:
    /// The service's answer; only "currentDateTime" is read.
    struct DateInfo {
        std::string currentDateTime;
        /// Null when the body is not a JSON object with a text "currentDateTime".
        static std::optional<DateInfo> Parse(const std::string& body);
    };

    /// The path asked of the time service; scheme and host are a setting.
    static constexpr const char* kTimePath = "/api/json/est/now";
    /// A failed check is tried again after this long, doubling each time up to the longest wait: a
    /// phone without network must not ask in a tight loop.
    static constexpr float kFirstRetrySeconds = 1.0f;
    static constexpr float kLongestRetrySeconds = 300.0f;
    static constexpr int kSecondsPerDay = 86400;

    /// Template of the popup made when a day is counted.
    std::string dailyPopup;

    /// Starts a check. onCompletion gets true when a day was counted, false when none was or the
    /// service could not be reached (the retries that follow report to nobody). A check started
    /// while another runs replaces it, with the wait starting again from the shortest.
    void checkDailyReward(std::function<void(bool)> onCompletion);
    /// The whole days from oldDate to newDate, full 24-hour periods with the rest dropped: 1 counts
    /// the day (true), 2 or more break the streak; 0 or fewer change nothing. Stores what changes.
    static bool dateCompare(const ServiceTime& oldDate, const ServiceTime& newDate);
    /// Seconds before retry number `failures` (from 1).
    static float RetryDelay(int failures);

    /// Whether a check is asking or waiting to ask again.
    bool isChecking() const { return checking_; }

    void OnDestroy() override;

private:
    engine::Routine Check(std::function<void(bool)> onCompletion);
    /// What an answer that arrived changes; false when it was unreadable (nothing is stored).
    bool ReadAnswer(const std::string& body, bool& dayCounted);
    void Report(bool dayCounted);

    platform::HttpRequest request_;
    engine::RoutineId routine_ = 0;
    bool checking_ = false;
};
