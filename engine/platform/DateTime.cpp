/*
 * Converts between calendar fields and seconds since 1970 by way of a signed day number. Both
 * directions count in 400-year eras of 146097 days, with years starting on 1 March so that the
 * leap day comes last. Parse relies on the two conversions being inverse to reject days that do
 * not exist.
 */
#include "engine/platform/DateTime.h"

#include <cstdio>

namespace tollip {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date; the era arithmetic keeps it exact for
// every year, negative ones included.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February belong to the year before. For 1970-01-01 that gives year 1969, era 4,
    // year 369 of the era and day 306, so 584388 + 135080 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // The corrections take out leap days so that the result stays within 0..399: for the era's
    // last day it is (146096 - 100 + 4 - 1) / 365 = 399.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// Rounds down where plain division rounds towards zero: second -1 falls on day -1 with 86399 left
// over, which is 1969-12-31 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

DateTime DateTime::FromEpochSeconds(int64_t seconds) {
    const int64_t days = FloorDiv(seconds, 86400);
    const int64_t rest = seconds - days * 86400;
    DateTime result;
    CivilFromDays(days, result.year, result.month, result.day);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest % 3600 / 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

int64_t DateTime::ToEpochSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

// The remainder lies in -6..6, so adding 11 keeps it positive: day 0 gives 4, day -1 gives 3.
int DateTime::dayOfWeek() const {
    const int64_t days = DaysFromCivil(year, month, day);
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 11) % 7);
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

// The %n count must equal the whole length, which turns away trailing text. The round trip at the
// end refuses 2023-02-30, which comes back as 2023-03-02.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime parsed;
    char separator = 0;
    int consumed = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &parsed.year, &parsed.month, &parsed.day,
                    &separator, &parsed.hour, &parsed.minute, &parsed.second, &consumed) != 7 ||
        static_cast<size_t>(consumed) != copy.size() || (separator != ' ' && separator != 'T')) {
        return std::nullopt;
    }
    if (parsed.month < 1 || parsed.month > 12 || parsed.day < 1 || parsed.hour > 23 || parsed.minute > 59 ||
        parsed.second > 59 || parsed.hour < 0 || parsed.minute < 0 || parsed.second < 0) {
        return std::nullopt;
    }
    // A day past the end of its month comes back as a different date.
    if (FromEpochSeconds(parsed.ToEpochSeconds()) != parsed) {
        return std::nullopt;
    }
    return parsed;
}

}  // namespace tollip
