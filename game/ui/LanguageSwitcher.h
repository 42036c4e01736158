#pragma once
// LanguageSwitcher: the drop-down that chooses the language the game shows. Its options, by
// index, are the languages of the translation table:
//
//   0 Japanese  1 Korean  2 Portugal  3 Spanish  4 Indonesian  5 Vietnamese  6 French  7 English
//
// each shown in its own language. On a first start the game follows the device (a device in a
// language the table lacks, German for one, shows English); once the player chooses, the choice
// is saved ("settings_language") and kept on every later start.
//
// LanguageDictionary maps the table's language names to the languages a device reports.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Dropdown.h"

namespace tollip::game {

class LanguageSwitcher : public Behaviour {
  public:
    Ref<Dropdown> dropdown;

    // The table's language names by option index.
    static constexpr std::array<std::string_view, 8> kLanguages = {
        "Japanese", "Korean", "Portugal", "Spanish", "Indonesian", "Vietnamese", "French", "English"};
    static constexpr int kEnglish = 7;

    void Start() override;
    // Applies the saved choice, or the device's language on a first start.
    void OnEnable() override;

    void UpdateLanguage();
    // The player chose option `value`: shown at once and saved.
    void OnValueChanged(int value);
    // A random language other than English, for a button of the scene.
    void RandomLangue();

    // The option a device language shows: its own when the table has it, else English.
    static int IndexFor(SystemLanguage device);
    // The option of a table language name; -1 when it is none of them.
    static int IndexOf(std::string_view language);

  private:
    void Apply(int index);
    bool listening_ = false;
};

class LanguageDictionary {
  public:
    LanguageDictionary() = delete;

    static const std::map<std::string, SystemLanguage>& diclanguageCode();
    static SystemLanguage GetLanguage();
};

}  // namespace tollip::game
