/*
 * Answers questions about language, UTC offset and time from the system or from overrides held in
 * one function-local static. The getters look at the overrides on each call, so setting or
 * clearing one takes effect at once. utcSeconds is the common clock: utcNow converts it directly
 * and localNow adds the offset first.
 */
#include "engine/platform/Device.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/core/Time.h"

namespace tollip {
namespace {

struct DeviceOverrides {
    std::optional<SystemLanguage> language;
    std::optional<int> utcOffsetMinutes;
    std::optional<int64_t> localClockStart;  // local seconds at unscaled time zero
};

DeviceOverrides& Overrides() {
    static DeviceOverrides overrides;
    return overrides;
}

// The first variable that is set and not empty decides. If its value is not recognised the answer
// is kUnknown, without trying the next one; with none set it is English.
SystemLanguage LanguageFromEnvironment() {
    // The order the C library itself consults.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return ParseSystemLanguage(value).value_or(SystemLanguage::kUnknown);
        }
    }
    return SystemLanguage::kEnglish;
}

int SystemUtcOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time when that is in force.
    return static_cast<int>(local.tm_gmtoff / 60);
}

// Succeeds only if the whole text is one number, so "5x" fails because parsing stops before the
// end.
bool ParseNumber(std::string_view text, int& out) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

SystemLanguage Device::language() {
    return Overrides().language.value_or(LanguageFromEnvironment());
}

void Device::OverrideLanguage(SystemLanguage language) {
    Overrides().language = language;
}

int Device::utcOffsetMinutes() {
    const DeviceOverrides& overrides = Overrides();
    return overrides.utcOffsetMinutes ? *overrides.utcOffsetMinutes : SystemUtcOffsetMinutes();
}

void Device::OverrideUtcOffset(int minutes) {
    Overrides().utcOffsetMinutes = minutes;
}

std::optional<int> Device::ParseUtcOffset(std::string_view text) {
    int sign = 1;
    // The sign is taken off before the hours are read, so "-0:30" gives -30 although its hours are
    // 0.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    const size_t colon = text.find(':');
    int hours = 0;
    int minutes = 0;
    if (!ParseNumber(text.substr(0, colon), hours)) {
        return std::nullopt;
    }
    // Minutes need exactly two digits from 00 to 59: "5:3" and "5:" are rejected. "-3:30" gives
    // -(3 * 60 + 30) = -210.
    if (colon != std::string_view::npos && (!ParseNumber(text.substr(colon + 1), minutes) || minutes < 0 ||
                                            minutes > 59 || text.size() - colon - 1 != 2)) {
        return std::nullopt;
    }
    const int total = sign * (hours * 60 + minutes);
    if (hours < 0 || total < -12 * 60 || total > 14 * 60) {
        return std::nullopt;
    }
    return total;
}

int64_t Device::utcSeconds() {
    const DeviceOverrides& overrides = Overrides();
    if (overrides.localClockStart) {
        const auto elapsed = static_cast<int64_t>(std::floor(Time::unscaledTime()));
        // The override is a local time, so the offset is subtracted here and localNow adds it
        // back. A start of 36000 with offset 330 gives 36000 - 19800 = 16200 UTC seconds at time
        // zero, and localNow returns to 36000.
        return *overrides.localClockStart + elapsed - int64_t{utcOffsetMinutes()} * 60;
    }
    return static_cast<int64_t>(std::time(nullptr));
}

DateTime Device::utcNow() {
    return DateTime::FromEpochSeconds(utcSeconds());
}

DateTime Device::localNow() {
    return DateTime::FromEpochSeconds(utcSeconds() + int64_t{utcOffsetMinutes()} * 60);
}

void Device::OverrideClock(const DateTime& localStart) {
    Overrides().localClockStart = localStart.ToEpochSeconds();
}

void Device::ClearOverrides() {
    Overrides() = DeviceOverrides{};
}

}  // namespace tollip
