// A WAV sound, decoded whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// Decodes a copy of the input as a clip named Fuzz; the result and error text are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    tollip::AudioClip::FromWav("Fuzz", std::vector<uint8_t>(data, data + size), error);
    return 0;
}
