#pragma once
// The mixer: every sounding voice of every source, summed into the output. It is shared by the
// main thread (sources start and stop voices) and the audio device's thread (which pulls mixed
// samples), so its state sits behind one lock; a source's volume and mute live in a channel the
// source writes and every voice of that source reads while mixing, which is how one-shots share
// their source's volume and mute.
//
// Output: interleaved stereo float at outputRate(). Clips at other rates are resampled linearly.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace tollip {

// A source's live settings, read by its voices as they mix.
struct AudioChannel {
    std::atomic<float> volume{1.0f};
    std::atomic<bool> mute{false};
    std::atomic<bool> loop{false};
    std::string sourceName;  // for the play record; fixed when the channel is made
};

// What was started, for tests and the automation interface.
struct PlayRecord {
    std::string clip;
    std::string source;
    float volume = 1.0f;  // the source's volume times the one-shot's scale, at the start
    bool oneShot = false;
    bool muted = false;
    float unscaledTime = 0.0f;
};

class AudioMixer {
  public:
    static AudioMixer& instance();

    static constexpr int kOutputRate = 44100;
    static int outputRate() { return kOutputRate; }

    // A voice of `channel`'s source. The main voice loops as its channel says; a one-shot never
    // loops and plays at `volumeScale` times its source's volume.
    void StartVoice(const std::shared_ptr<AudioChannel>& channel, const AudioClipRef& clip, float volumeScale,
                    bool oneShot);
    // Stops every voice of the channel (the main one and its one-shots).
    void StopVoices(const AudioChannel& channel);
    void StopMainVoice(const AudioChannel& channel);
    bool IsSounding(const AudioChannel& channel) const;
    int VoiceCount(const AudioChannel& channel) const;
    // Seconds into the main voice's clip; 0 when it is not playing.
    float MainVoiceTime(const AudioChannel& channel) const;
    int voiceCount() const;

    // Sums the voices into `out` (frames × 2 floats, overwritten) and moves them on.
    void Mix(float* out, int frames);
    // Moves every voice on by `seconds` without producing sound (the null device).
    void Advance(double seconds);

    // Pausing holds every voice where it is (the application in the background).
    void SetPaused(bool paused);
    bool paused() const { return paused_.load(); }

    const std::vector<PlayRecord>& playRecord() const { return playRecord_; }
    void ClearPlayRecord() { playRecord_.clear(); }

    // Silences and forgets every voice; for a new run or test.
    void Reset();

  private:
    struct Voice {
        std::shared_ptr<AudioChannel> channel;
        AudioClipRef clip;
        double position = 0.0;  // in the clip's frames
        float volumeScale = 1.0f;
        bool oneShot = false;
    };
    // Moves a voice on; false once it has finished.
    static bool Step(Voice& voice, double frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::atomic<bool> paused_{false};
    std::vector<PlayRecord> playRecord_;  // main thread only
};

}  // namespace tollip
