#pragma once
// LocalizationManager: the game's terms in every language, and the language they show in.
//
// The table is content/localization.csv: a "Key" column with the terms, then one column per
// language named as the game names them ("English", "French", "Japanese", "Korean", "Portugal",
// "Spanish", "Indonesian", "Vietnamese"). A term with no text in the current language shows its
// English text, and a term with neither shows the term itself, so a missing translation is
// visible but never blank. Placeholders such as "{0}" are left for the caller to fill.
//
// Listeners hear of every language change and every refresh; the localised-text component
// (Localize) uses them to follow the language.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tollip {

class LocalizationManager {
  public:
    // Replaces the table with the file's; false (and the log names the file and line) when it
    // cannot be read, in which case the table is left as it was.
    static bool LoadFile(const std::string& path);
    // The same from text; `sourceName` names it in errors.
    static bool LoadText(std::string_view csv, const std::string& sourceName);

    static const std::string& CurrentLanguage();
    // Any name is accepted (an unknown one reads every term in English) but one that is not a
    // column of the table is logged. Listeners run when the language changes.
    static void SetCurrentLanguage(std::string_view language);
    // The languages of the table, in column order.
    static const std::vector<std::string>& Languages();

    static std::string Translate(std::string_view term);
    // The text in the current language only; false when there is none.
    static bool TryTranslate(std::string_view term, std::string& text);
    static bool HasTerm(std::string_view term);

    // Tells every listener to show its terms again ("refresh the sources").
    static void LocalizeAll();

    static int AddListener(std::function<void()> listener);
    static void RemoveListener(int id);

    // Back to an empty table in English; listeners stay. For tests.
    static void Reset();

    static constexpr const char* kDefaultLanguage = "English";
};

}  // namespace tollip
