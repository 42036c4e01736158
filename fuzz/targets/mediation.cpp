// The mediation settings file: validated, then changed and written back.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "fuzz/targets/FuzzContent.h"
#include "game/services/KIVMediationConfig.h"

using tollip::game::KIVMediation_Config;

// Writes the input to where the mediation config looks for its file, has the config forget its
// state, then validates. Input that passes also goes through the writing path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tollip::fuzz::QuietLog();
    // Initialised on the first input and kept for later ones; the content root is set before the
    // path is asked for.
    static const std::filesystem::path file = [] {
        tollip::Assets::SetContentRoot(tollip::fuzz::ContentFolder());
        std::filesystem::path path = KIVMediation_Config::FilePath();
        std::filesystem::create_directories(path.parent_path());
        return path;
    }();
    tollip::fuzz::WriteInput(std::filesystem::relative(file, tollip::fuzz::ContentFolder()).string(), data,
                             size);
    KIVMediation_Config::Forget();
    if (KIVMediation_Config::ValidateConfig().ok()) {
        KIVMediation_Config::SetSdkVersion("fuzz");
    }
    return 0;
}
