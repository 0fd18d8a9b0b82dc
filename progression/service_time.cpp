/*
 * Converts between ISO 8601 text and a count of seconds since 1970 with its own calendar
 * arithmetic. Parse walks the text once with a position that Digits and Expect advance, checks the
 * ranges, turns the date into days and takes the offset off. ToText adds the offset back and runs
 * the day conversion the other way. The offset stays optional throughout, so a text without one is
 * written back without one.
 */
#include "progression/service_time.h"

#include <cstdio>

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and back (the usual
// era-based conversion: 400-year eras of 146097 days).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the very end: January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Integer division rounds toward zero, so a negative year is shifted first to round down: year
    // -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: March 1st gives 2 / 5 = 0 and April 1st (153 + 2) / 5 =
    // 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 days lie between March 1st of year 0 and 1970-01-01, so that the latter comes out as
    // day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365, or the last day of a leap year would spill
    // into the next: day 1460 gives 1459 / 365 = 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The month counted from March as 0, so 10 and 11 are January and February, which go back to
    // the following calendar year below.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

/// Reads exactly `count` digits at `at`.
bool Digits(std::string_view text, std::size_t& at, int count, int& value) {
    // A text that is too short fails before anything changes, but a non-digit fails with `at` and
    // `value` already moved, so a caller has to give up rather than try another form.
    if (at + static_cast<std::size_t>(count) > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at++];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

} // namespace

std::optional<ServiceTime> ServiceTime::Parse(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) || !Expect(text, at, '-') ||
        !Digits(text, at, 2, day)) {
        return std::nullopt;
    }
    if (at >= text.size() || (text[at] != 'T' && text[at] != 't' && text[at] != ' ')) return std::nullopt;
    ++at;
    if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute)) return std::nullopt;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (!Digits(text, at, 2, second)) return std::nullopt;
        // A fraction of a second is read and dropped: days are counted in whole seconds.
        if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
            ++at;
            const std::size_t first = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            if (at == first) return std::nullopt;
        }
    }
    // The month's range has to be tested before the day: DaysInMonth indexes its table with the
    // month, and the short circuit keeps 0 and 13 away from it.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    ServiceTime time;
    // With nothing after the time the offset stays empty. That counts as 0 minutes, as Z does, but
    // the two compare as different and are written back differently.
    if (at < text.size()) {
        const char sign = text[at];
        if (sign == 'Z' || sign == 'z') {
            ++at;
            time.offsetMinutes = 0;
        } else if (sign == '+' || sign == '-') {
            ++at;
            int offsetHours = 0, offsetMinutes = 0;
            if (!Digits(text, at, 2, offsetHours)) return std::nullopt;
            if (at < text.size()) {
                // The colon and the minutes are optional: +05:30, +0530 and +05 are all read,
                // while +05: fails for want of digits.
                if (text[at] == ':') ++at;
                if (!Digits(text, at, 2, offsetMinutes)) return std::nullopt;
            }
            if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
            time.offsetMinutes = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
        } else {
            return std::nullopt;
        }
    }
    if (at != text.size()) return std::nullopt;
    const std::int64_t wall =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
        minute * 60 + second;
    // Wall time less the offset is UTC: 18:02 at -05:00 is 18:02 plus 300 minutes, 23:02.
    time.unixSeconds = wall - static_cast<std::int64_t>(time.offsetMinutes.value_or(0)) * 60;
    return time;
}

std::string ServiceTime::ToText() const {
    const std::int64_t wall = unixSeconds + static_cast<std::int64_t>(offsetMinutes.value_or(0)) * 60;
    std::int64_t days = wall / 86400;
    std::int64_t rest = wall % 86400;
    // The remainder is negative before 1970, so a day is borrowed: -1 second becomes day -1 and
    // 86399 seconds, 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t year = 0;
    unsigned month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(year), month, day,
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    std::string out = text;
    if (offsetMinutes) {
        if (*offsetMinutes == 0) {
            out += 'Z';
        } else {
            // The sign is printed apart from the digits, since an offset of -30 minutes has 0
            // hours and would lose it: it gives -00:30.
            const int minutes = *offsetMinutes < 0 ? -*offsetMinutes : *offsetMinutes;
            std::snprintf(text, sizeof text, "%c%02d:%02d", *offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
            out += text;
        }
    }
    return out;
}
