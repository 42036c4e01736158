#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tollip {

void AudioSystem::OnRender() {
    AudioMixer& mixer = AudioMixer::instance();
    mixer.SetPaused(world().applicationPaused() || world().gameHeld());
    if (AudioOutput::usingNullDevice()) {
        mixer.Advance(Time::unscaledDeltaTime());
    }
}

void RegisterAudioSystem() {
    // Late in the render moment, after anything that starts sounds while drawing.
    RegisterWorldSystem(900, [] { return std::make_unique<AudioSystem>(); });
}

}  // namespace tollip
