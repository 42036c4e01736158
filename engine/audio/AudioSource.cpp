/*
 * Controls one object's sound by starting and stopping voices in the shared mixer, all tied to a
 * channel this source owns jointly with them. Settings are kept twice: as plain members that
 * authoring fills in, and as atomics in the channel that voices read while mixing. The setters
 * write both, and Awake runs them once to carry the authored values across.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip {

AudioSource::AudioSource() : channel_(std::make_shared<AudioChannel>()) {}

AudioSource::~AudioSource() {
    // Voices share ownership of the channel, so they could go on sounding after the source is gone
    // unless they are stopped here.
    AudioMixer::instance().StopVoices(*channel_);
}

float AudioSource::volume() const {
    return volume_;
}

void AudioSource::SetVolume(float volume) {
    // Clamped before both copies are written, so 1.5 is stored as 1 in each. Awake passes the
    // authored volume through here as well.
    volume_ = mathf::Clamp01(volume);
    channel_->volume.store(volume_);
}

bool AudioSource::mute() const {
    return mute_;
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    channel_->mute.store(mute);
}

bool AudioSource::loop() const {
    return loop_;
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    channel_->loop.store(loop);
}

void AudioSource::Awake() {
    // Authored values arrive as plain members; from here on the setters keep both in step.
    SetVolume(volume_);
    SetMute(mute_);
    SetLoop(loop_);
    channel_->sourceName = gameObject().name();
}
void AudioSource::Play() {
    AudioMixer& mixer = AudioMixer::instance();
    // Stopped before the active check, so calling Play on an inactive source still ends its main
    // voice. One-shots are left to finish.
    mixer.StopMainVoice(*channel_);
    if (!isActiveAndEnabled()) {
        return;
    }
    // Copied again at each start, so an object renamed since Awake is recorded under its current
    // name.
    channel_->sourceName = gameObject().name();
    mixer.StartVoice(channel_, clip_, 1.0f, false);
}

void AudioSource::Stop() {
    AudioMixer::instance().StopVoices(*channel_);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) {
        return;
    }
    channel_->sourceName = gameObject().name();
    AudioMixer::instance().StartVoice(channel_, clip, volumeScale, true);
}

bool AudioSource::isPlaying() const {
    return AudioMixer::instance().IsSounding(*channel_);
}

// Follows the main voice only, so it can be 0 while isPlaying is true because a one-shot is
// sounding.
float AudioSource::time() const {
    return AudioMixer::instance().MainVoiceTime(*channel_);
}

int AudioSource::voiceCount() const {
    return AudioMixer::instance().VoiceCount(*channel_);
}

void AudioSource::OnEnable() {
    // The flag lasts as long as the component, so disabling and enabling it again doesn't replay
    // the clip.
    if (playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

// A struct rather than a free function because AudioSource names it as a friend, which lets it
// register the private members.
struct AudioSourceRegistration {
    static bool Register() {
        return TypeRegistry::Register<AudioSource, Behaviour>("AudioSource", [](auto& type) {
            type.Field("clip", &AudioSource::clip_);
            type.Field("volume", &AudioSource::volume_);
            type.Field("mute", &AudioSource::mute_);
            type.Field("loop", &AudioSource::loop_);
            type.Field("playOnAwake", &AudioSource::playOnAwake);
            type.Method("Play", &AudioSource::Play);
            type.Method("Stop", &AudioSource::Stop);
            type.Method("SetVolume", &AudioSource::SetVolume);
            type.Method("SetMute", &AudioSource::SetMute);
            type.Method("SetLoop", &AudioSource::SetLoop);
        });
    }
};

void RegisterAudioSource() {
    AudioSourceRegistration::Register();
}

}  // namespace tollip
