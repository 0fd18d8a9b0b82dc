/*
 * Asks a time service for the current date and counts a day when one full day, but not two, has
 * passed since the stored date. checkDailyReward starts the coroutine Check, which hands a
 * successful body to ReadAnswer; there dateCompare updates the stored date, the streak and the
 * video count. The caller hears at most one result, although retries go on after a failure.
 */
#include "progression/daily_reward.h"

#include "core/const_vars.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/services/platform_services.h"
#include "platform/storage/preference_store.h"
#include "progression/daily_popup.h"
#include "progression/stored_preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

std::optional<DailyReward::DateInfo> DailyReward::DateInfo::Parse(const std::string& body) {
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below rejects.
    const auto document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    const auto found = document.find("currentDateTime");
    if (found == document.end() || !found->is_string()) return std::nullopt;
    return DateInfo{found->get<std::string>()};
}

float DailyReward::RetryDelay(int failures) {
    float delay = kFirstRetrySeconds;
    // Failures 1, 2 and 3 wait 1, 2 and 4 seconds; the 9th waits 256, and the 10th would reach 512
    // but is cut to 300.
    for (int i = 1; i < failures && delay < kLongestRetrySeconds; ++i) delay *= 2.0f;
    return std::min(delay, kLongestRetrySeconds);
}

bool DailyReward::dateCompare(const ServiceTime& oldDate, const ServiceTime& newDate) {
    // Truncated toward zero, as whole days of a time span are: a time an hour earlier is 0 days.
    const std::int64_t days = (newDate.unixSeconds - oldDate.unixSeconds) / kSecondsPerDay;
    // The old date stays stored, so short visits add up: checks 10 and 20 hours after it change
    // nothing, one at 25 hours counts.
    if (days < 1) return false;
    auto& prefs = StoredPreferences::Store();
    prefs.SetInt(ConstVars::kCoinAdsPlayed, 0);
    prefs.SetString(ConstVars::dailyRewardDate, newDate.ToText());
    // 47 hours is 169200 / 86400 = 1 and extends the streak; 48 hours gives 2 and resets it.
    if (days == 1) {
        prefs.SetInt(ConstVars::kConsecutiveDays, prefs.GetInt(ConstVars::kConsecutiveDays) + 1);
        return true;
    }
    prefs.SetInt(ConstVars::kConsecutiveDays, 0);
    return false;
}

void DailyReward::checkDailyReward(std::function<void(bool)> onCompletion) {
    if (checking_) {
        // Without this the old routine would go on retrying beside the new one.
        StopRoutine(routine_);
        request_.Cancel();
    }
    checking_ = true;
    routine_ = StartRoutine(Check(std::move(onCompletion)));
}

void DailyReward::OnDestroy() {
    request_.Cancel();
    checking_ = false;
}

engine::Routine DailyReward::Check(std::function<void(bool)> onCompletion) {
    const platform::PlatformServices& services = platform::PlatformServices::Current();
    if (!services.http || services.timeServiceUrl.empty()) {
        checking_ = false;
        if (onCompletion) onCompletion(false);
        co_return;
    }
    std::string url = services.timeServiceUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += kTimePath;

    for (int failures = 0;;) {
        // Shared by the routine and the callback, so that an answer still has a place to land if
        // the routine has ended.
        auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
        request_ = services.http->Get(url, [answer](const platform::HttpResponse& response) { *answer = response; });
        engine::WaitUntil answered{[answer] { return answer->has_value(); }};
        co_await std::move(answered);

        const platform::HttpResponse& response = **answer;
        if (response.ok()) {
            bool dayCounted = false;
            const bool readable = ReadAnswer(response.body, dayCounted);
            // Cleared before the callback runs, so a callback that starts a new check does not
            // stop this routine while it is still running.
            checking_ = false;
            // An unreadable answer ends the check with nothing reported; asking again would get the same.
            if (!readable) {
                engine::Log::Warning("daily reward: the time service's answer is not a date");
                co_return;
            }
            if (dayCounted) Report(true);
            if (onCompletion) onCompletion(dayCounted);
            co_return;
        }

        ++failures;
        if (failures == 1) {
            engine::Log::Info("daily reward: no time from the service (" +
                              (response.error.empty() ? "status " + std::to_string(response.status) : response.error) +
                              "); trying again");
            if (onCompletion) {
                // Later retries find no callback, but a success among them can still open the
                // popup through Report.
                onCompletion(false);
                onCompletion = nullptr;
            }
        }
        co_await engine::WaitRealSeconds{RetryDelay(failures)};
    }
}

bool DailyReward::ReadAnswer(const std::string& body, bool& dayCounted) {
    dayCounted = false;
    const auto info = DateInfo::Parse(body);
    if (!info) return false;
    const auto serviceTime = ServiceTime::Parse(info->currentDateTime);
    if (!serviceTime) return false;
    auto& prefs = StoredPreferences::Store();
    const std::string stored = prefs.GetString(ConstVars::dailyRewardDate);
    // The first readable answer only sets the starting date; no day is counted.
    if (stored.empty()) {
        prefs.SetString(ConstVars::dailyRewardDate, serviceTime->ToText());
        return true;
    }
    // A stored date that cannot be read compares as the service time: 0 days, nothing changes.
    const ServiceTime oldDate = ServiceTime::Parse(stored).value_or(*serviceTime);
    dayCounted = dateCompare(oldDate, *serviceTime);
    return true;
}

void DailyReward::Report(bool dayCounted) {
    if (!dayCounted || dailyPopup.empty() || !runtime().HasTemplate(dailyPopup)) return;
    engine::GameObject* popup = runtime().Instantiate(dailyPopup);
    if (!popup) return;
    if (auto* daily = popup->GetComponent<DailyPopup>()) daily->configureDailyPopup();
}
