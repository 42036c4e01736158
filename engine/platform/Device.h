#pragma once
// What the device says about where and when it is: its language, its offset from UTC and its
// clock. Each comes from the system unless overridden (the command line's --lang, --tz and
// --clock; tests always override, so runs are reproducible).
//
// An overridden clock reads its start time when the run begins and then advances with the run's
// unscaled time, so a headless run sees the same dates for the same script.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "engine/platform/SystemLanguage.h"

namespace tollip {

class Device {
  public:
    static SystemLanguage language();
    static void OverrideLanguage(SystemLanguage language);

    // Minutes east of UTC (UTC+5:30 is 330, UTC-3:30 is -210).
    static int utcOffsetMinutes();
    static void OverrideUtcOffset(int minutes);
    // Reads "HOURS[:MM]" with an optional sign ("9", "+5:30", "-3:30"); empty when malformed or
    // beyond the offsets in use on Earth (-12:00 .. +14:00).
    static std::optional<int> ParseUtcOffset(std::string_view text);

    static DateTime localNow();
    static DateTime utcNow();
    // Seconds since 1970-01-01 00:00:00 UTC.
    static int64_t utcSeconds();
    // The local time the run begins at; the clock advances from there with unscaled time.
    static void OverrideClock(const DateTime& localStart);

    // Back to the system's values.
    static void ClearOverrides();
};

}  // namespace tollip
