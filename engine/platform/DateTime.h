#pragma once
// A calendar date and time of day, with no time zone of its own: whoever holds one knows
// whether it is local or UTC. Seconds since 1970-01-01 00:00:00 convert both ways.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tollip {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime FromEpochSeconds(int64_t seconds);
    int64_t ToEpochSeconds() const;
    // 0 Sunday .. 6 Saturday.
    int dayOfWeek() const;

    // "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;
    // Reads "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DDTHH:MM:SS"); empty when malformed or out of range.
    static std::optional<DateTime> Parse(std::string_view text);

    bool operator==(const DateTime&) const = default;
};

}  // namespace tollip
