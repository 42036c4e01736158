// Ogg Vorbis through stb_vorbis; its implementation lives in this one translation unit.

#include "engine/audio/AudioClip.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <cstdlib>

namespace tollip {

// Decodes the whole stream into 16-bit samples, interleaved by channel, then converts them to
// floats for the clip. Each failure sets `error` and returns null; success leaves `error`
// untouched.
std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, const std::vector<uint8_t>& bytes,
                                              std::string& error) {
    // The decoder takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "file too large";
        return nullptr;
    }
    int channels = 0;
    int sampleRate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                                &sampleRate, &decoded);
    if (frames < 0 || decoded == nullptr) {
        error = "not an Ogg Vorbis stream";
        return nullptr;
    }
    // From here on the decoder's malloc'ed buffer belongs to this function, so this exit has to
    // free it too.
    if (channels < 1 || channels > 2) {
        std::free(decoded);
        error = "unsupported layout: " + std::to_string(channels) + " channels";
        return nullptr;
    }
    // `frames` counts samples per channel: 1000 stereo frames need 2000 floats.
    std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        // Maps -32768 to -1.0 and 16384 to 0.5; 32767 lands just below 1.0.
        samples[i] = static_cast<float>(decoded[i]) / 32768.0f;
    }
    std::free(decoded);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

}  // namespace tollip
