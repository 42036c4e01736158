#pragma once
// AudioSource: plays clips from a scene object.
//
// The volume is clamped to 0..1 as platforms do. Play starts the source's clip from its
// beginning (restarting it when it already plays); PlayOneShot plays a clip on the source
// overlapping whatever it plays, sharing its volume (scaled by `volumeScale`) and mute, and
// follows later changes of either. Stop silences the source and its one-shots. isPlaying is
// true while the clip or a one-shot sounds (also headless, where the null device moves playback
// on with time). A source stops when its object is deactivated or destroyed.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace tollip {

struct AudioChannel;

class AudioSource : public Behaviour {
  public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipRef& clip() const { return clip_; }
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }

    float volume() const;
    void SetVolume(float volume);
    bool mute() const;
    void SetMute(bool mute);
    bool loop() const;
    void SetLoop(bool loop);
    bool playOnAwake = true;

    void Play();
    void Stop();
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    // Seconds into the clip; 0 when it is not playing.
    float time() const;
    // Voices sounding now: the clip and each one-shot still playing.
    int voiceCount() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct AudioSourceRegistration;
    // The authored values; the channel holds the live copy the mixer reads.
    AudioClipRef clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    std::shared_ptr<AudioChannel> channel_;
    bool playedOnAwake_ = false;
};

}  // namespace tollip
