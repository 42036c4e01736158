/*
 * Sets the game's language from the saved choice or the device and keeps the drop-down in step.
 * Languages are passed around as indexes into kLanguages: IndexOf and IndexFor produce them, and
 * Apply switches the game to one. OnValueChanged and RandomLangue save before applying, while
 * UpdateLanguage applies without saving, so a game with no saved choice keeps following the
 * device.
 */
#include "game/ui/LanguageSwitcher.h"

#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "game/ui/Setting.h"

namespace tollip::game {
namespace {

// The options as a reader of each language knows them, in the order of kLanguages.
constexpr std::array<std::string_view, 8> kShownNames = {
    "日本語", "한국어", "Português", "Español", "Bahasa Indonesia", "Tiếng Việt", "Français", "English"};
}  // namespace

int LanguageSwitcher::IndexFor(SystemLanguage device) {
    // The numbers are positions in kLanguages, so reordering that array means changing them, and
    // kShownNames, along with it.
    switch (device) {
        case SystemLanguage::kFrench:
            return 6;
        case SystemLanguage::kIndonesian:
            return 4;
        case SystemLanguage::kJapanese:
            return 0;
        case SystemLanguage::kKorean:
            return 1;
        case SystemLanguage::kPortuguese:
            return 2;
        case SystemLanguage::kSpanish:
            return 3;
        case SystemLanguage::kVietnamese:
            return 5;
        default:
            return kEnglish;
    }
}

int LanguageSwitcher::IndexOf(std::string_view language) {
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        // The match is exact: "Portugal" gives 2, but "Portuguese" gives -1.
        if (kLanguages[i] == language) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LanguageSwitcher::Start() {
    // The flag keeps the listener from being added twice, which would handle each choice twice.
    // The listener tests its reference in case the drop-down outlives this object.
    if (dropdown && !listening_) {
        listening_ = true;
        const Ref<LanguageSwitcher> self(this);
        dropdown->onValueChanged.AddListener([self](int value) {
            if (self) {
                self->OnValueChanged(value);
            }
        });
    }
}

void LanguageSwitcher::OnEnable() {
    if (dropdown) {
        // This runs on each enable, so without clearing first the eight options would be appended
        // again every time.
        dropdown->ClearOptions();
        dropdown->AddOptions({kShownNames.begin(), kShownNames.end()});
    }
    UpdateLanguage();
}

void LanguageSwitcher::UpdateLanguage() {
    const int chosen = IndexOf(SettingKeys::language.Get());
    // A saved "French" gives 6 and wins over the device; a saved name that is not in the table
    // gives -1 and falls back to it.
    Apply(chosen >= 0 ? chosen : IndexFor(LanguageDictionary::GetLanguage()));
}

void LanguageSwitcher::Apply(int index) {
    // The index is not checked here, so callers must pass 0 to 7. The language is set before
    // LocalizeAll so that the texts are redone in the new one.
    LocalizationManager::SetCurrentLanguage(kLanguages[static_cast<size_t>(index)]);
    LocalizationManager::LocalizeAll();
    if (dropdown) {
        // A notifying set could call OnValueChanged, which would save the device's language as if
        // the player had chosen it.
        dropdown->SetValueWithoutNotify(index);
    }
}

void LanguageSwitcher::OnValueChanged(int value) {
    // A value outside the options is dropped before it can index the array or be saved.
    if (value < 0 || value >= static_cast<int>(kLanguages.size())) {
        return;
    }
    SettingKeys::language.Set(kLanguages[static_cast<size_t>(value)]);
    Apply(value);
}

void LanguageSwitcher::RandomLangue() {
    // Range leaves out its upper bound, so this draws 0 to 6; it skips English only as long as
    // English is the last option.
    const int index = Random::Range(0, kEnglish);
    SettingKeys::language.Set(kLanguages[static_cast<size_t>(index)]);
    Apply(index);
}

const std::map<std::string, SystemLanguage>& LanguageDictionary::diclanguageCode() {
    // Built on the first call and shared by later ones. IndexFor does not read this table, so an
    // entry added here does not become an option of the drop-down.
    static const std::map<std::string, SystemLanguage> table = {
        {"English", SystemLanguage::kEnglish},
        {"Vietnamese", SystemLanguage::kVietnamese},
        {"Chinese (Simplified)", SystemLanguage::kChineseSimplified},
        {"French", SystemLanguage::kFrench},
        {"German", SystemLanguage::kGerman},
        {"Hindi", SystemLanguage::kEnglish},
        {"Indonesian", SystemLanguage::kIndonesian},
        {"Italian", SystemLanguage::kItalian},
        {"Japanese", SystemLanguage::kJapanese},
        {"Korean", SystemLanguage::kKorean},
        {"Portuguese", SystemLanguage::kPortuguese},
        {"Russian", SystemLanguage::kRussian},
        {"Spanish", SystemLanguage::kSpanish},
        {"Thai", SystemLanguage::kThai},
        {"Turkish", SystemLanguage::kTurkish},
    };
    return table;
}

SystemLanguage LanguageDictionary::GetLanguage() {
    return Device::language();
}

void RegisterLanguageSwitcher() {
    TypeRegistry::Register<LanguageSwitcher>("LanguageSwitcher", [](auto& type) {
        type.Field("dropdown", &LanguageSwitcher::dropdown, kRequired);
        type.Method("UpdateLanguage", &LanguageSwitcher::UpdateLanguage);
        type.Method("OnValueChanged", &LanguageSwitcher::OnValueChanged);
        type.Method("RandomLangue", &LanguageSwitcher::RandomLangue);
    });
}

}  // namespace tollip::game
