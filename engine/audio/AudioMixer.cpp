/*
 * Keeps a list of voices, each tying a source's channel to a clip and a fractional position, and
 * either renders them or only moves them on. Mix and Advance both go through Step, so voices loop
 * and end by the same rule with or without a sound device. The lock guards the voice list, while
 * channel settings and the pause flag are atomics. The play record is used outside the lock and
 * must stay on the main thread.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace tollip {

AudioMixer& AudioMixer::instance() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::StartVoice(const std::shared_ptr<AudioChannel>& channel, const AudioClipRef& clip,
                            float volumeScale, bool oneShot) {
    if (!channel || !clip) {
        return;
    }
    const float scale = std::max(0.0f, volumeScale);
    // Recorded before the length check, so starting an empty clip still shows up in the play
    // record.
    playRecord_.push_back({clip->name(), channel->sourceName, channel->volume.load() * scale, oneShot,
                           channel->mute.load(), Time::unscaledTime()});
    // An empty clip must not become a voice: Mix would read a sample that isn't there, and a
    // looping Step would take a remainder by zero.
    if (clip->frames() == 0) {
        return;
    }
    const std::lock_guard lock(mutex_);
    voices_.push_back({channel, clip, 0.0, scale, oneShot});
}

void AudioMixer::StopVoices(const AudioChannel& channel) {
    const std::lock_guard lock(mutex_);
    // Voices belong to a source by the address of its channel, not by its name.
    std::erase_if(voices_, [&](const Voice& voice) { return voice.channel.get() == &channel; });
}

void AudioMixer::StopMainVoice(const AudioChannel& channel) {
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_,
                  [&](const Voice& voice) { return voice.channel.get() == &channel && !voice.oneShot; });
}

bool AudioMixer::IsSounding(const AudioChannel& channel) const {
    // VoiceCount takes the lock itself and the mutex isn't recursive, so this must not be called
    // with the lock held.
    return VoiceCount(channel) > 0;
}

int AudioMixer::VoiceCount(const AudioChannel& channel) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(
        voices_.begin(), voices_.end(), [&](const Voice& voice) { return voice.channel.get() == &channel; }));
}

float AudioMixer::MainVoiceTime(const AudioChannel& channel) const {
    const std::lock_guard lock(mutex_);
    for (const Voice& voice : voices_) {
        if (voice.channel.get() == &channel && !voice.oneShot) {
            // Position counts clip frames: 22050 at a rate of 44100 is 0.5 seconds.
            return static_cast<float>(voice.position / voice.clip->frequency());
        }
    }
    return 0.0f;
}

int AudioMixer::voiceCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

bool AudioMixer::Step(Voice& voice, double frames) {
    voice.position += frames;
    const auto length = static_cast<double>(voice.clip->frames());
    if (voice.position < length) {
        return true;
    }
    if (!voice.oneShot && voice.channel->loop.load()) {
        // The remainder keeps the overshoot, so a loop stays in time: in a clip of 100 frames,
        // 99.5 moved on by 2 gives 101.5 and wraps to 1.5.
        voice.position = std::fmod(voice.position, length);
        return true;
    }
    return false;
}

void AudioMixer::Mix(float* out, int frames) {
    // Cleared before the pause check, so a paused mixer outputs silence, and voices can then be
    // added on top.
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
    if (paused_.load()) {
        return;
    }
    const std::lock_guard lock(mutex_);
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        const AudioClip& clip = *voice->clip;
        // Clip frames per output frame: a 22050 Hz clip moves on by 0.5, so each of its frames
        // spans two output frames.
        const double step = static_cast<double>(clip.frequency()) / kOutputRate;
        // Read once per voice and call, so a change of volume is heard from the next Mix. A muted
        // voice has zero gain but still moves on.
        const float gain =
            voice->channel->mute.load() ? 0.0f : voice->channel->volume.load() * voice->volumeScale;
        const std::vector<float>& samples = clip.samples();
        const int64_t length = clip.frames();
        const int channels = clip.channels();
        bool alive = true;
        for (int frame = 0; frame < frames && alive; ++frame) {
            const auto index = static_cast<int64_t>(voice->position);
            const auto fraction = static_cast<float>(voice->position - static_cast<double>(index));
            int64_t next = index + 1;
            // The last frame has no successor: a looping main voice blends towards frame 0, and
            // other voices hold the last sample.
            if (next >= length) {
                next = voice->channel->loop.load() && !voice->oneShot ? 0 : index;
            }
            for (int side = 0; side < 2; ++side) {
                const int source = channels == 2 ? side : 0;
                const float a = samples[static_cast<size_t>(index * channels + source)];
                const float b = samples[static_cast<size_t>(next * channels + source)];
                // At position 10.25, samples 0.2 and 0.6 blend to 0.3 before the gain. A mono clip
                // feeds the same value to both sides.
                out[frame * 2 + side] += (a + (b - a) * fraction) * gain;
            }
            alive = Step(*voice, step);
        }
        // Erasing returns the following voice, so the loop neither skips one nor uses a stale
        // iterator.
        voice = alive ? voice + 1 : voices_.erase(voice);
    }
}

void AudioMixer::Advance(double seconds) {
    if (paused_.load() || seconds <= 0.0) {
        return;
    }
    const std::lock_guard lock(mutex_);
    // Seconds become frames at each clip's own rate: 0.5 seconds moves a 44100 Hz clip on by
    // 22050.
    std::erase_if(voices_,
                  [seconds](Voice& voice) { return !Step(voice, seconds * voice.clip->frequency()); });
}

void AudioMixer::SetPaused(bool paused) {
    paused_.store(paused);
}

void AudioMixer::Reset() {
    {
        const std::lock_guard lock(mutex_);
        voices_.clear();
    }
    paused_.store(false);
    playRecord_.clear();
}

}  // namespace tollip
