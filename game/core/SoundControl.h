#pragma once
// All game audio goes through SoundControl::instance: the room music, the footstep loop, one
// looping effect at a time (a chase, a running TV) and a small pool of sources that play one-shot
// effects in turn. Every clip of the game is a named field, so callers name a sound by its field:
//
//   SoundControl::instance->PlayShot(SoundControl::instance->pick_item, 0.5f);
//
// The music and sound switches mute the sources by the saved flags "music" and "sound". The
// control belongs to the scene that plays sounds; a second one in the same run removes itself.
//
// PlaySoundBG, on a trigger volume at a room's entrance, switches the music to that room's
// ambience while the player is inside and back to the main music when the player leaves.

#include <deque>
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace tollip::game {

class SoundControl : public Behaviour {
  public:
    static inline Ref<SoundControl> instance;

    Ref<AudioSource> music_source;
    Ref<AudioSource> walk_source;
    Ref<AudioSource> loop_source;
    std::vector<Ref<AudioSource>> sound_sources;

    AudioClipRef musicBG, musicBGScientist, musicBGTeacher, machineBG, juanBG, waterBG, birdBG;
    AudioClipRef click, open_door, broken_door, broken_glasses, player_die, enemy_die, pick_item;
    AudioClipRef elevator_move, elevator_stop, res_correct, res_wrong, barrier_broken;
    AudioClipRef boss_start_chase, boss_chase, clock, turn_on_TV, TV_playing, turn_off_TV;
    AudioClipRef entry_mission, machine_working, after_scientist_close, angry_scientist;
    AudioClipRef juan_appear, juan_change, juan_kill, juan_chase;
    AudioClipRef fall, fall_end, fall_start, fall_water, train_start, train_run;
    AudioClipRef dont_do_it, start_trailer, catch_chicken, moster_growl, octopus_atk;

    void Awake() override;

    // A one-shot on the pool source whose turn it is, at `volume` (which that source keeps, so it
    // also applies to whatever it still plays). Without a clip nothing happens and no turn passes.
    void PlayShot(const AudioClipRef& clip, float volume);
    // The music: restarts from the beginning, even when the clip already plays.
    void PlayBg(const AudioClipRef& clip, float volume);
    // The looping effect, replacing whatever loop plays.
    void PlayLoop(const AudioClipRef& clip, float volume);
    void StopLoop();
    // Called every physics step while walking; starts or stops the footsteps only on a change.
    void PlayWalk();
    void StopWalk();
    // Mute exactly when the saved flag reads false.
    void SetMusicVolume();
    void SetSoundVolume();

    // Heard by the subtitles: each clip a one-shot or the loop starts, muted or not. The id
    // returned removes the listener.
    static int AddCueListener(std::function<void(const AudioClip&)> listener);
    static void RemoveCueListener(int id);

    // The pool in rotation order, the next source first.
    const std::deque<Ref<AudioSource>>& queue() const { return queue_sources; }

  private:
    std::deque<Ref<AudioSource>> queue_sources;
};

enum class room { scientist = 0, machine = 1, teacher = 2, juan = 3, water = 4, bird = 5 };

class PlaySoundBG : public Behaviour {
  public:
    game::room room = game::room::scientist;
    // A water room adds a splash every 8 seconds while the player is inside. Cleared for good
    // when the player leaves, so coming back plays the water music without splashes.
    bool loopWater = false;

    static constexpr float kSplashSeconds = 8.0f;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    Coroutine LoopSoundWater();
};

}  // namespace tollip::game
