// The translation table, a CSV of one column per language, then a lookup in each language.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/i18n/LocalizationManager.h"
#include "fuzz/targets/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tollip::fuzz::QuietLog();
    if (tollip::LocalizationManager::LoadText(std::string_view(reinterpret_cast<const char*>(data), size),
                                              "localization.csv")) {
        for (const char* language : {"English", "Japanese", "Korean"}) {
            tollip::LocalizationManager::SetCurrentLanguage(language);
            tollip::LocalizationManager::Translate("Play");
        }
    }
    return 0;
}
