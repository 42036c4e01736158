// An automation script, parsed whole as the executable does before anything runs.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tollip::app::ParseScript(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
