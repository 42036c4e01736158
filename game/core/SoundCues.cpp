/*
 * Turns a clip's member pointer into a one-shot, skipped when no control exists.
 */
#include "game/core/SoundCues.h"

namespace tollip::game {

void PlayCue(AudioClipRef SoundControl::*clip, float volume) {
    if (SoundControl* sound = SoundControl::instance.get()) {
        sound->PlayShot(sound->*clip, volume);
    }
}

}  // namespace tollip::game
