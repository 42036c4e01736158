/*
 * Plays the game's sounds through a fixed set of audio sources and switches background music as
 * the player enters and leaves rooms. One-shot clips take turns on a queue of sources, while
 * music, loops and footsteps each have a source of their own. Volume comes with each call that
 * starts a clip, but muting follows the saved music and sound flags, so the two never overwrite
 * each other. Cue listeners hear of one-shots and loops. Awake must run first, since it fills both
 * the instance slot and the queue.
 */
#include "game/core/SoundControl.h"

#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/core/PrefsData.h"
#include "game/core/Utils.h"

namespace tollip::game {
namespace {

struct CueListener {
    int id = 0;
    std::function<void(const AudioClip&)> call;
};

// Built on the first call, so a listener can be added before any SoundControl exists.
std::vector<CueListener>& CueListeners() {
    static std::vector<CueListener> listeners;
    return listeners;
}

void TellCueListeners(const AudioClip& clip) {
    // A copy: a listener may remove itself.
    const std::vector<CueListener> listeners = CueListeners();
    // Because the round runs over the copy, a listener removed during it is still called this
    // once, and one added during it first hears the next clip.
    for (const CueListener& listener : listeners) {
        listener.call(clip);
    }
}
}  // namespace

int SoundControl::AddCueListener(std::function<void(const AudioClip&)> listener) {
    static int nextId = 0;
    // Ids count up from 1 and are not reused, so an old id can't remove a newer listener.
    CueListeners().push_back({++nextId, std::move(listener)});
    return nextId;
}

void SoundControl::RemoveCueListener(int id) {
    std::erase_if(CueListeners(), [id](const CueListener& listener) { return listener.id == id; });
}

void SoundControl::Awake() {
    if (music_source) {
        music_source->SetMute(!PrefsData::Music());
    }
    SetSoundVolume();
    // A second SoundControl removes its own scene object and returns before touching the slot, so
    // the first one stays in use.
    if (instance && instance.get() != this) {
        Object::Destroy(&gameObject());
        return;
    }
    instance = Ref<SoundControl>(this);
    // The queue starts in the authored order; sound_sources itself stays unchanged for
    // SetSoundVolume to walk.
    queue_sources.assign(sound_sources.begin(), sound_sources.end());
}

void SoundControl::PlayShot(const AudioClipRef& clip, float volume) {
    if (!clip || queue_sources.empty()) {
        return;
    }
    // Sources are used in turn so that shots can overlap: with three of them, the fourth shot
    // comes back to the first. The reference is copied because pop_front destroys the queue's
    // element.
    const Ref<AudioSource> source = queue_sources.front();
    queue_sources.pop_front();
    if (source) {
        source->SetVolume(volume);
        source->PlayOneShot(clip);
    }
    // A missing source goes back too, which keeps the rotation length constant; its turn is simply
    // silent.
    queue_sources.push_back(source);
    // Sent even when the source is muted, so listeners still learn of the cue with sound switched
    // off.
    TellCueListeners(*clip);
}

// Background music is not a cue: unlike PlayShot and PlayLoop, this tells no listener.
void SoundControl::PlayBg(const AudioClipRef& clip, float volume) {
    if (!clip || !music_source) {
        return;
    }
    music_source->SetVolume(volume);
    music_source->SetClip(clip);
    music_source->Play();
}

void SoundControl::PlayLoop(const AudioClipRef& clip, float volume) {
    if (!clip || !loop_source) {
        return;
    }
    loop_source->SetVolume(volume);
    // The clip is set before Play, which starts whatever clip the source holds.
    loop_source->SetClip(clip);
    loop_source->Play();
    TellCueListeners(*clip);
}

void SoundControl::StopLoop() {
    if (loop_source) {
        loop_source->SetClip(nullptr);
        loop_source->Stop();
    }
}

void SoundControl::PlayWalk() {
    // Does nothing while the steps are already sounding, so repeated calls while walking don't
    // restart the clip.
    if (walk_source && !walk_source->isPlaying()) {
        walk_source->Play();
    }
}

void SoundControl::StopWalk() {
    if (walk_source && walk_source->isPlaying()) {
        walk_source->Stop();
    }
}

// Reads the saved flag again, so the new value must be stored through PrefsData::Music first.
// Muting leaves the volume set by PlayBg in place.
void SoundControl::SetMusicVolume() {
    if (music_source) {
        music_source->SetMute(!PrefsData::Music());
    }
}

void SoundControl::SetSoundVolume() {
    // Read once for all sources. Footsteps and loops follow the sound flag, not the music flag.
    const bool mute = !PrefsData::Sound();
    for (const Ref<AudioSource>& source : sound_sources) {
        if (source) {
            source->SetMute(mute);
        }
    }
    if (walk_source) {
        walk_source->SetMute(mute);
    }
    if (loop_source) {
        loop_source->SetMute(mute);
    }
}

namespace {
// Points at the clip member inside `sound`, so the result is valid only while that object lives.
// Null for a value with no case, and the caller then leaves the current music playing.
const AudioClipRef* RoomMusic(const SoundControl& sound, room r) {
    switch (r) {
        case room::scientist:
            return &sound.musicBGScientist;
        case room::machine:
            return &sound.machineBG;
        case room::teacher:
            return &sound.musicBGTeacher;
        case room::juan:
            return &sound.juanBG;
        case room::water:
            return &sound.waterBG;
        case room::bird:
            return &sound.birdBG;
    }
    return nullptr;
}
}  // namespace

void PlaySoundBG::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Player) || !SoundControl::instance) {
        return;
    }
    SoundControl& sound = *SoundControl::instance;
    if (const AudioClipRef* music = RoomMusic(sound, room)) {
        sound.PlayBg(*music, 1.0f);
    }
    // The field hides the enum of the same name, but a name before :: is looked up only among
    // types and namespaces, so room::water still finds the enum.
    if (room == room::water && loopWater) {
        StartCoroutine(LoopSoundWater());
    }
}

void PlaySoundBG::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Player)) {
        return;
    }
    // Cleared even when there is no SoundControl, so the water loop ends in any case.
    loopWater = false;
    if (SoundControl::instance) {
        SoundControl::instance->PlayBg(SoundControl::instance->musicBG, 1.0f);
    }
}

Coroutine PlaySoundBG::LoopSoundWater() {
    while (loopWater) {
        // The wait comes first, so the first splash sounds one interval after entry. The flag is
        // tested only between rounds: if the player leaves during a wait, that wait still ends in
        // one last splash.
        co_await WaitForSeconds(kSplashSeconds);
        // Checked on every round, since the SoundControl may be gone after a wait.
        if (SoundControl::instance) {
            SoundControl::instance->PlayShot(SoundControl::instance->fall_water, 1.0f);
        }
    }
}

void RegisterSoundControl() {
    // queue_sources is not described, because Awake builds it from sound_sources.
    TypeRegistry::Register<SoundControl>("SoundControl", [](auto& type) {
        type.Field("music_source", &SoundControl::music_source);
        type.Field("walk_source", &SoundControl::walk_source);
        type.Field("loop_source", &SoundControl::loop_source);
        type.Field("sound_sources", &SoundControl::sound_sources);
        using S = SoundControl;
        // Pairs each field name with a pointer to its clip member, so that one loop can describe
        // them all. A new clip needs a row here to become a described field.
        const std::pair<const char*, AudioClipRef S::*> clips[] = {
            {"musicBG", &S::musicBG},
            {"musicBGScientist", &S::musicBGScientist},
            {"musicBGTeacher", &S::musicBGTeacher},
            {"machineBG", &S::machineBG},
            {"juanBG", &S::juanBG},
            {"waterBG", &S::waterBG},
            {"birdBG", &S::birdBG},
            {"click", &S::click},
            {"open_door", &S::open_door},
            {"broken_door", &S::broken_door},
            {"broken_glasses", &S::broken_glasses},
            {"player_die", &S::player_die},
            {"enemy_die", &S::enemy_die},
            {"pick_item", &S::pick_item},
            {"elevator_move", &S::elevator_move},
            {"elevator_stop", &S::elevator_stop},
            {"res_correct", &S::res_correct},
            {"res_wrong", &S::res_wrong},
            {"barrier_broken", &S::barrier_broken},
            {"boss_start_chase", &S::boss_start_chase},
            {"boss_chase", &S::boss_chase},
            {"clock", &S::clock},
            {"turn_on_TV", &S::turn_on_TV},
            {"TV_playing", &S::TV_playing},
            {"turn_off_TV", &S::turn_off_TV},
            {"entry_mission", &S::entry_mission},
            {"machine_working", &S::machine_working},
            {"after_scientist_close", &S::after_scientist_close},
            {"angry_scientist", &S::angry_scientist},
            {"juan_appear", &S::juan_appear},
            {"juan_change", &S::juan_change},
            {"juan_kill", &S::juan_kill},
            {"juan_chase", &S::juan_chase},
            {"fall", &S::fall},
            {"fall_end", &S::fall_end},
            {"fall_start", &S::fall_start},
            {"fall_water", &S::fall_water},
            {"train_start", &S::train_start},
            {"train_run", &S::train_run},
            {"dont_do_it", &S::dont_do_it},
            {"start_trailer", &S::start_trailer},
            {"catch_chicken", &S::catch_chicken},
            {"moster_growl", &S::moster_growl},
            {"octopus_atk", &S::octopus_atk},
        };
        for (const auto& [name, member] : clips) {
            type.Field(name, member);
        }
        // The methods described take no arguments; those that need a clip and a volume are called
        // from code.
        type.Method("StopLoop", &S::StopLoop);
        type.Method("PlayWalk", &S::PlayWalk);
        type.Method("StopWalk", &S::StopWalk);
        type.Method("SetMusicVolume", &S::SetMusicVolume);
        type.Method("SetSoundVolume", &S::SetSoundVolume);
    });
    TypeRegistry::RegisterEnum<room>("room");
    TypeRegistry::Register<PlaySoundBG>("PlaySoundBG", [](auto& type) {
        type.Field("room", &PlaySoundBG::room);
        type.Field("loopWater", &PlaySoundBG::loopWater);
    });
}

}  // namespace tollip::game
