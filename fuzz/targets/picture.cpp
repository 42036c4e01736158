// A picture (PNG), decoded to RGBA.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    tollip::Bitmap::Decode(std::vector<uint8_t>(data, data + size), error);
    return 0;
}
