// The build settings file, read for every setting the game asks for and checked whole.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/platform/BuildSettings.h"
#include "fuzz/targets/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tollip::fuzz::QuietLog();
    tollip::fuzz::WriteInput("build_settings.json", data, size);
    tollip::Assets::SetContentRoot(tollip::fuzz::ContentFolder());  // reads the settings anew
    std::string error;
    tollip::BuildSettings::Get(tollip::build_setting::kPackageId, &error);
    tollip::BuildSettings::StorePageUrl(&error);
    tollip::BuildSettings::CheckFile();
    return 0;
}
