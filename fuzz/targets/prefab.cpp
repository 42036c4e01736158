// A prefab file, loaded and instantiated as the game does, with every engine type registered.

#include <cstddef>
#include <cstdint>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "fuzz/targets/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tollip::fuzz::QuietLog();
    tollip::fuzz::WriteInput("prefabs/Fuzz.json", data, size);
    tollip::Assets::SetContentRoot(tollip::fuzz::ContentFolder());  // forgets what was cached
    tollip::CheckPrefabFile(tollip::fuzz::EngineWorld(), "prefabs/Fuzz.json");
    return 0;
}
