#pragma once
// The sound cues behaviours play through the sound control. Each is skipped when the sound control
// is not in the scene (a test world, a scene without sound), as a missing optional reference is.

#include "engine/audio/AudioClip.h"
#include "game/core/SoundControl.h"

namespace tollip::game {

// SoundControl::instance->PlayShot(SoundControl::instance->*clip, volume).
void PlayCue(AudioClipRef SoundControl::*clip, float volume);

}  // namespace tollip::game
