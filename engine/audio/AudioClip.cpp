/*
 * Finds, decodes and caches sounds by name. A lookup goes to the cache first, then through
 * candidate paths in the content folder; the file found is read whole and handed to the decoder
 * its extension selects. Authored fields take the same route, so a field and a direct call using
 * the same name share one clip while it stays cached.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <unordered_map>

#include "engine/assets/ContentCache.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace tollip {
namespace {

std::unordered_map<std::string, std::shared_ptr<AudioClip>>& LoadedClips() {
    static ContentCache<std::shared_ptr<AudioClip>> clips;
    return clips.entries();
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100) {
    // Drops a trailing partial frame, so frames() divides evenly: 5 stereo samples become 4, which
    // is 2 frames. Any channel count other than 2 has already become 1 by this point.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, file_kind::kSound, bytes, error)) {
        return nullptr;
    }
    const std::filesystem::path file(path);
    const std::string extension = file.extension().string();
    std::string reason;
    std::shared_ptr<AudioClip> clip;
    if (extension == ".ogg") {
        clip = FromOgg(file.stem().string(), bytes, reason);
    } else {
        // Every extension other than ".ogg" ends up here, so it is the WAV reader that rejects
        // unknown formats.
        clip = FromWav(file.stem().string(), bytes, reason);
    }
    if (!clip) {
        error = path + ": " + reason;
    }
    return clip;
}

// "click" is tried as sounds/click.wav, click.wav, sounds/click.ogg, then click.ogg. The first
// file that exists decides the result: if it fails to decode, later candidates are not tried.
// Failures aren't cached, so the next call reads again. The cache key is the name as given, so
// "click" and "sounds/click.wav" are held as separate clips.
std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name, std::string& error) {
    auto& loaded = LoadedClips();
    const std::string key(name);
    if (const auto found = loaded.find(key); found != loaded.end()) {
        return found->second;
    }
    std::vector<std::string> candidates;
    const std::filesystem::path given(key);
    if (given.has_extension()) {
        candidates.push_back(Assets::ResolvePath(key));
        candidates.push_back(Assets::ResolvePath("sounds/" + key));
    } else {
        for (const char* extension : {".wav", ".ogg"}) {
            candidates.push_back(Assets::ResolvePath("sounds/" + key + extension));
            candidates.push_back(Assets::ResolvePath(key + extension));
        }
    }
    for (const std::string& candidate : candidates) {
        if (std::filesystem::is_regular_file(candidate)) {
            std::shared_ptr<AudioClip> clip = LoadFile(candidate, error);
            if (clip) {
                loaded[key] = clip;
            }
            return clip;
        }
    }
    error = "no sound named '" + key + "' under " + Assets::ResolvePath("sounds");
    return nullptr;
}

// Clips still held elsewhere stay alive through their shared pointers; only later loads read the
// files again.
void AudioClip::ForgetLoaded() {
    LoadedClips().clear();
}

bool FieldCodec<AudioClipRef>::Read(const nlohmann::json& value, AudioClipRef& out, LoadContext&,
                                    std::string& error) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) {
        error = "expected the name of a sound, found " + detail::DescribeJson(value);
        return false;
    }
    out = AudioClip::Load(value.get<std::string>(), error);
    return out != nullptr;
}

}  // namespace tollip
