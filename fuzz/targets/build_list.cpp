// The build list, build.json, as the game opens it at start.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "fuzz/targets/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tollip::fuzz::QuietLog();
    tollip::fuzz::WriteInput("build.json", data, size);
    tollip::Assets::SetContentRoot(tollip::fuzz::ContentFolder());
    std::vector<tollip::LoadError> errors;
    tollip::ContentSceneSource::Open(errors);
    return 0;
}
