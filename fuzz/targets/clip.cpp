// An animation clip file with its curves and events.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    tollip::AnimationClip::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size),
                                     "clips/Fuzz.json", "Fuzz", error);
    return 0;
}
