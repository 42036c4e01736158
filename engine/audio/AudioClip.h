#pragma once
// AudioClip: a decoded sound, held as interleaved float samples in -1..1 at the rate it was
// recorded. Clips are shared assets: sources and the mixer hold them by shared pointer.
//
// Files: RIFF WAVE (PCM 8, 16, 24 or 32 bits, or 32-bit float; mono or stereo) and Ogg Vorbis.
// Authored clip fields name a file under the content folder's sounds/ ("click" or
// "sounds/click.wav"); a missing or damaged file is reported with its path and the field reads
// as no clip.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meta/FieldCodec.h"

namespace tollip {

class AudioClip {
  public:
    // Takes interleaved samples; `channels` is 1 or 2.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    int64_t frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& samples() const { return samples_; }

    // Decoders; null with the reason in `error` when the data is not a clip they can read.
    // The longest sound a clip may decode to: five minutes of stereo at 48 kHz (about 110 MiB of
    // samples). A file, however small, that decodes to more is refused.
    static constexpr size_t kMaximumSamples = size_t{5} * 60 * 48000 * 2;

    static std::shared_ptr<AudioClip> FromWav(std::string name, const std::vector<uint8_t>& bytes,
                                              std::string& error);
    static std::shared_ptr<AudioClip> FromOgg(std::string name, const std::vector<uint8_t>& bytes,
                                              std::string& error);
    // By extension (.wav, .ogg); the error names the file.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path, std::string& error);

    // A clip of the content folder, loaded once: "click" finds sounds/click.wav or sounds/click.ogg.
    static std::shared_ptr<AudioClip> Load(std::string_view name, std::string& error);
    static void ForgetLoaded();

  private:
    std::string name_;
    std::vector<float> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

// Authored as the clip's name, a path under the content folder, or null.
template <>
struct FieldCodec<AudioClipRef> {
    static std::string TypeName() { return "audio clip"; }
    static bool Read(const nlohmann::json& value, AudioClipRef& out, LoadContext&, std::string& error);
};

}  // namespace tollip
