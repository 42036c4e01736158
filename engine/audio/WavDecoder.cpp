// A small RIFF WAVE reader: enough of the format for the clips a game ships (integer PCM and
// float, mono or stereo, with or without the extensible header), strict about sizes so a
// truncated or hostile file is refused rather than read past its end.

#include <cstring>

#include "engine/audio/AudioClip.h"

namespace tollip {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

float DecodeSample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float value = 0.0f;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    switch (bits) {
        case 8:
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(ReadU16(p))) / 32768.0f;
        case 24: {
            // Three bytes only: the last sample of a file may end the buffer.
            const uint32_t raw = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16;
            const int32_t value = static_cast<int32_t>(raw << 8) >> 8;
            return static_cast<float>(value) / 8388608.0f;
        }
        default:
            return static_cast<float>(static_cast<int32_t>(ReadU32(p))) / 2147483648.0f;
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes,
                                              std::string& error) {
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    uint16_t format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    size_t offset = 12;
    while (offset + 8 <= size) {
        const uint8_t* chunk = data + offset;
        const uint32_t chunkSize = ReadU32(chunk + 4);
        const size_t bodyStart = offset + 8;
        if (chunkSize > size - bodyStart) {
            // A data chunk cut short is read as far as it goes; any other is damage.
            if (std::memcmp(chunk, "data", 4) != 0) {
                error = "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                        "' runs past the file's end";
                return nullptr;
            }
        }
        const size_t body = std::min<size_t>(chunkSize, size - bodyStart);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (body < 16) {
                error = "format chunk too short";
                return nullptr;
            }
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            sampleRate = static_cast<int>(ReadU32(chunk + 12));
            bits = ReadU16(chunk + 22);
            if (format == kFormatExtensible && body >= 26) {
                format = ReadU16(chunk + 8 + 24);  // the sub-format GUID starts with the format tag
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = chunk + 8;
            sampleBytes = body;
        }
        offset = bodyStart + body + (body & 1);  // chunks are padded to even sizes
    }
    if (channels == 0) {
        error = "no format chunk";
        return nullptr;
    }
    if (samples == nullptr) {
        error = "no data chunk";
        return nullptr;
    }
    const bool isFloat = format == kFormatFloat;
    if (!((format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
          (isFloat && bits == 32))) {
        error =
            "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
        return nullptr;
    }
    if (channels < 1 || channels > 2 || sampleRate < 1000 || sampleRate > 384000) {
        error = "unsupported layout: " + std::to_string(channels) + " channels at " +
                std::to_string(sampleRate) + " Hz";
        return nullptr;
    }
    const size_t bytesPerSample = static_cast<size_t>(bits / 8);
    const size_t frameCount = sampleBytes / (bytesPerSample * static_cast<size_t>(channels));
    if (frameCount > kMaximumSamples / static_cast<size_t>(channels)) {
        error = "the sound is longer than a clip may be";
        return nullptr;
    }
    std::vector<float> decoded(frameCount * static_cast<size_t>(channels));
    for (size_t i = 0; i < decoded.size(); ++i) {
        decoded[i] = DecodeSample(samples + i * bytesPerSample, bits, isFloat);
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(decoded), channels, sampleRate);
}

}  // namespace tollip
