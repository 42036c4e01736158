/*
 * Translates between SystemLanguage values and text, using one constant table for both directions.
 * SystemLanguageName looks an entry up by its enum value, while ParseSystemLanguage tries the
 * table's full names first and then reads the text as a locale. Both scans take the first entry
 * that matches.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>

namespace tollip {
namespace {

struct LanguageEntry {
    SystemLanguage language;
    std::string_view name;
    std::string_view isoCode;
};

// The views point at string literals, so a name handed out by SystemLanguageName stays valid for
// the whole run. Traditional Chinese has no code here because "zh" alone cannot tell the two
// scripts apart; the parser decides by region.
constexpr std::array kLanguages{
    LanguageEntry{SystemLanguage::kUnknown, "Unknown", ""},
    LanguageEntry{SystemLanguage::kEnglish, "English", "en"},
    LanguageEntry{SystemLanguage::kChineseSimplified, "ChineseSimplified", "zh"},
    LanguageEntry{SystemLanguage::kChineseTraditional, "ChineseTraditional", ""},
    LanguageEntry{SystemLanguage::kFrench, "French", "fr"},
    LanguageEntry{SystemLanguage::kGerman, "German", "de"},
    LanguageEntry{SystemLanguage::kIndonesian, "Indonesian", "id"},
    LanguageEntry{SystemLanguage::kItalian, "Italian", "it"},
    LanguageEntry{SystemLanguage::kJapanese, "Japanese", "ja"},
    LanguageEntry{SystemLanguage::kKorean, "Korean", "ko"},
    LanguageEntry{SystemLanguage::kPortuguese, "Portuguese", "pt"},
    LanguageEntry{SystemLanguage::kRussian, "Russian", "ru"},
    LanguageEntry{SystemLanguage::kSpanish, "Spanish", "es"},
    LanguageEntry{SystemLanguage::kThai, "Thai", "th"},
    LanguageEntry{SystemLanguage::kTurkish, "Turkish", "tr"},
    LanguageEntry{SystemLanguage::kVietnamese, "Vietnamese", "vi"},
    LanguageEntry{SystemLanguage::kHindi, "Hindi", "hi"},
    LanguageEntry{SystemLanguage::kGreek, "Greek", "el"},
};

// tolower needs a value in the unsigned char range, so a negative char is converted first.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lowered;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.language == language) {
            return entry.name;
        }
    }
    return "Unknown";
}

// The name "Unknown" is in the table, so it parses to kUnknown, which is different from the empty
// result for unmatched text.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text) {
    const std::string lowered = Lowered(text);
    if (lowered.empty()) {
        return std::nullopt;
    }
    for (const LanguageEntry& entry : kLanguages) {
        if (Lowered(entry.name) == lowered) {
            return entry.language;
        }
    }
    // A locale: language code, then optionally "_REGION", ".ENCODING", "@MODIFIER".
    const size_t end = lowered.find_first_of("_-.@");
    // "fr_FR.UTF-8" is cut at index 2 and leaves "fr"; with no separator, end is npos and the
    // whole text is the code.
    const std::string code = lowered.substr(0, end);
    if (code == "c" || code == "posix") {
        return SystemLanguage::kEnglish;
    }
    if (code == "zh") {
        // "zh_TW.UTF-8" gives region "tw" and so Traditional; plain "zh" gives an empty region and
        // so Simplified. A trailing separator, as in "zh_", is also fine: substr may start exactly
        // at the end.
        const std::string region = end == std::string::npos ? "" : lowered.substr(end + 1, 2);
        const bool traditional = region == "tw" || region == "hk" || region == "mo";
        return traditional ? SystemLanguage::kChineseTraditional : SystemLanguage::kChineseSimplified;
    }
    for (const LanguageEntry& entry : kLanguages) {
        // Text that starts with a separator, such as "_FR", has an empty code. Without the
        // emptiness test it would match the entry for kUnknown.
        if (!entry.isoCode.empty() && entry.isoCode == code) {
            return entry.language;
        }
    }
    return std::nullopt;
}

}  // namespace tollip
