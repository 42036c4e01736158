#pragma once
// The languages a device can report, as the game's language tables name them.

#include <optional>
#include <string_view>

namespace tollip {

enum class SystemLanguage {
    kUnknown,
    kEnglish,
    kChineseSimplified,
    kChineseTraditional,
    kFrench,
    kGerman,
    kIndonesian,
    kItalian,
    kJapanese,
    kKorean,
    kPortuguese,
    kRussian,
    kSpanish,
    kThai,
    kTurkish,
    kVietnamese,
    kHindi,
    kGreek,
};

// "English", "ChineseSimplified", ... ("Unknown" for kUnknown).
std::string_view SystemLanguageName(SystemLanguage language);

// A language from its name ("French", case ignored) or from a locale as the environment gives
// it ("fr", "fr_FR.UTF-8", "zh_TW"). Empty when nothing matches.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text);

}  // namespace tollip
