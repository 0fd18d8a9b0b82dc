#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A date and time as the world-clock service writes it: ISO 8601, to the minute or the second, with
/// an offset from UTC ("2026-12-22T18:02-05:00", "2026-12-22T23:02:07Z") or without one (then the
/// service's own wall time, compared as if it were UTC: both sides of a comparison come from the same
/// service). Kept as the instant plus the offset it was written with, so that writing it back and
/// reading it again gives the same second.
struct ServiceTime {
    /// Seconds since 1970-01-01 00:00 UTC (of the wall time itself when there is no offset).
    std::int64_t unixSeconds = 0;
    /// Minutes east of UTC the text was written in; none when it carried no offset.
    std::optional<int> offsetMinutes;

    /// Null for anything that is not such a date: a wrong form, a month 13, February 30th, 24:00.
    static std::optional<ServiceTime> Parse(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SS" and the offset it came with ("Z" for UTC, "-05:00", or nothing).
    std::string ToText() const;

    bool operator==(const ServiceTime&) const = default;
};
