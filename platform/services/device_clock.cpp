/*
 * Takes a single reading of the system clock, cuts it to whole seconds and uses that same value
 * for the time zone lookup, so both fields describe one moment.
 */
#include "platform/services/device_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

DeviceTime SystemDeviceClock::Now() {
    const auto now = std::chrono::system_clock::now();
    DeviceTime time;
    time.unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(time.unixSeconds);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
    std::tm utc{};
    gmtime_s(&utc, &seconds);
    time.utcOffsetSeconds = static_cast<int>(std::difftime(std::mktime(&local), std::mktime(&utc)));
#else
    localtime_r(&seconds, &local);
    // tm_gmtoff counts seconds east of UTC, so a zone one hour ahead gives 3600.
    time.utcOffsetSeconds = static_cast<int>(local.tm_gmtoff);
#endif
    return time;
}

} // namespace platform
