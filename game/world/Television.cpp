/*
 * Adds picture and sound to the open and closed states of ObjectOpened. Open and Close each call
 * the base first, then change the animator's state and the looping sound, and both skip whatever
 * animator or sound control is missing.
 */
#include "game/world/Television.h"

#include "engine/anim/Animator.h"
#include "engine/meta/TypeRegistry.h"
#include "game/core/SoundCues.h"

namespace tollip::game {
namespace {

void PlayState(const Ref<Animator>& animator, const std::string& state) {
    // A controller without the named state keeps showing what it shows, instead of being asked to
    // play a state it lacks.
    if (animator && animator->HasState(state)) {
        animator->Play(state);
    }
}

}  // namespace

void TV::Awake() {
    if (!animator) {
        animator = Ref<Animator>(gameObject().GetComponent<Animator>());
    }
}

void TV::Open() {
    ObjectOpened::Open();
    if (tvPlaying) {
        PlayState(animator, tvPlaying->name());
    }
    PlayCue(&SoundControl::turn_on_TV, 1.0f);
    if (SoundControl::instance) {
        SoundControl::instance->PlayLoop(SoundControl::instance->TV_playing, kPlayingVolume);
    }
}

void TV::Close() {
    ObjectOpened::Close();
    PlayState(animator, kOffState);
    // The loop stops before the switch-off cue is played, so the two do not overlap.
    if (SoundControl::instance) {
        SoundControl::instance->StopLoop();
    }
    PlayCue(&SoundControl::turn_off_TV, 1.0f);
}

void RegisterTelevision() {
    TypeRegistry::Register<TV, ObjectOpened>("TV",
                                             [](auto& type) { type.Field("tvPlaying", &TV::tvPlaying); });
}

}  // namespace tollip::game
