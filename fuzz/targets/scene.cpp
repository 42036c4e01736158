// A scene file, built and resolved as the game loads one, with every engine type registered.

#include <cstddef>
#include <cstdint>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "fuzz/targets/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tollip::fuzz::QuietLog();
    tollip::fuzz::WriteInput("scenes/Fuzz.json", data, size);
    tollip::Assets::SetContentRoot(tollip::fuzz::ContentFolder());  // forgets what was cached
    tollip::CheckSceneFile(tollip::fuzz::EngineWorld(), "scenes/Fuzz.json");
    return 0;
}
