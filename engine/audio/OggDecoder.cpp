// Ogg Vorbis through stb_vorbis; its implementation lives in this one translation unit.

#include "engine/audio/AudioClip.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tollip {

namespace {

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The second packet of the stream (the comment header), gathered from its Ogg pages; false when
// the pages end first. Pages are not checked beyond their framing: stb_vorbis does that.
bool SecondPacket(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& packet) {
    int packetIndex = 0;
    size_t offset = 0;
    while (offset + 27 <= bytes.size()) {
        if (std::memcmp(bytes.data() + offset, "OggS", 4) != 0) {
            return false;
        }
        const size_t segments = bytes[offset + 26];
        const size_t tableStart = offset + 27;
        if (tableStart + segments > bytes.size()) {
            return false;
        }
        size_t data = tableStart + segments;
        for (size_t s = 0; s < segments; ++s) {
            const size_t length = bytes[tableStart + s];
            if (data + length > bytes.size()) {
                return false;
            }
            if (packetIndex == 1) {
                packet.insert(packet.end(), bytes.begin() + static_cast<std::ptrdiff_t>(data),
                              bytes.begin() + static_cast<std::ptrdiff_t>(data + length));
            }
            data += length;
            if (length < 255 && ++packetIndex == 2) {
                return true;
            }
        }
        offset = data;
    }
    return false;
}

// stb_vorbis trusts the lengths in the comment header: a vendor or comment length of gigabytes is
// allocated as asked, and a length of 2^32 - 1 writes before its buffer. Every length must fit
// in the packet that holds it.
bool CommentsFit(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> packet;
    if (!SecondPacket(bytes, packet)) {
        return false;
    }
    size_t at = 7;  // the packet type and "vorbis"
    const auto take = [&](uint64_t& length) {
        if (at + 4 > packet.size()) {
            return false;
        }
        length = ReadU32(packet.data() + at);
        at += 4;
        return true;
    };
    uint64_t vendor = 0;
    if (!take(vendor) || vendor > packet.size() - at) {
        return false;
    }
    at += vendor;
    uint64_t comments = 0;
    if (!take(comments) || comments > (packet.size() - at) / 4) {
        return false;
    }
    for (uint64_t i = 0; i < comments; ++i) {
        uint64_t length = 0;
        if (!take(length) || length > packet.size() - at) {
            return false;
        }
        at += length;
    }
    return true;
}

struct StreamCloser {
    void operator()(stb_vorbis* stream) const { stb_vorbis_close(stream); }
};

constexpr size_t kDecoderArenaSizes[] = {size_t{256} << 10, size_t{4} << 20, size_t{32} << 20};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, const std::vector<uint8_t>& bytes,
                                              std::string& error) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "file too large";
        return nullptr;
    }
    if (!CommentsFit(bytes)) {
        error = "not an Ogg Vorbis stream (its headers are damaged)";
        return nullptr;
    }
    // The decoder allocates inside an arena of ours: a damaged header asking for gigabytes of
    // codebooks fails inside it instead of exhausting memory, and whatever stb_vorbis forgets to
    // free on an error path goes with the arena. Small arenas first, as real streams need little.
    std::vector<char> arena;
    stb_vorbis* stream = nullptr;
    int failure = VORBIS_outofmem;
    for (const size_t arenaBytes : kDecoderArenaSizes) {
        arena.assign(arenaBytes, 0);
        const stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
        stream = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &failure, &alloc);
        if (stream != nullptr || failure != VORBIS_outofmem) {
            break;
        }
    }
    if (stream == nullptr) {
        error = failure == VORBIS_outofmem ? "the stream's headers ask for more memory than a sound may use"
                                           : "not an Ogg Vorbis stream";
        return nullptr;
    }
    const std::unique_ptr<stb_vorbis, StreamCloser> open(stream);
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    const int channels = info.channels;
    if (channels < 1 || channels > 2) {
        error = "unsupported layout: " + std::to_string(channels) + " channels";
        return nullptr;
    }
    // Decoded piece by piece: the stream's own idea of its length is not trusted.
    std::vector<float> samples;
    short chunk[4096];
    while (true) {
        const int frames = stb_vorbis_get_samples_short_interleaved(stream, channels, chunk, 4096);
        if (frames <= 0) {
            break;
        }
        const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels);
        if (samples.size() + count > kMaximumSamples) {
            error = "the sound is longer than a clip may be";
            return nullptr;
        }
        for (size_t i = 0; i < count; ++i) {
            samples.push_back(static_cast<float>(chunk[i]) / 32768.0f);
        }
    }
    const int sampleRate = static_cast<int>(info.sample_rate);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

}  // namespace tollip
