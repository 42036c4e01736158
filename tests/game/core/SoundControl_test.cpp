/*
 * Checks the sound control and the room volumes that steer its music, on objects loaded from JSON
 * text and stepped through a test world. One-shot sounds take turns through a queue of three
 * sources, while music, walking and looping sounds have one source each. A room volume reacts to
 * the player's body by changing the music clip, and the water room adds timed splashes through the
 * same queue. Results are read from the sources themselves: clip, volume, mute flag, voice count
 * and whose turn is next. The control is also held in a static instance, so one that exists
 * already affects the next one made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/PrefsData.h"
#include "game/core/SoundControl.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

// A sound control with its music, walk and loop sources and three pool sources, as the home
// scene authors it.
constexpr const char* kSoundControl = R"({
  "name": "SoundControl",
  "components": [ { "type": "SoundControl",
    "music_source": "@SoundControl/music:AudioSource", "walk_source": "@SoundControl/walk:AudioSource",
    "loop_source": "@SoundControl/loop:AudioSource",
    "sound_sources": ["@SoundControl/shot1:AudioSource", "@SoundControl/shot2:AudioSource",
                      "@SoundControl/shot3:AudioSource"],
    "musicBG": "musicBG", "waterBG": "waterBG", "machineBG": "machineBG", "click": "click",
    "fall_water": "fall_water", "boss_chase": "boss_chase", "TV_playing": "TV_playing" } ],
  "children": [
    { "name": "music", "components": [ { "type": "AudioSource", "clip": "musicBG", "loop": true, "playOnAwake": false } ] },
    { "name": "walk", "components": [ { "type": "AudioSource", "loop": true, "playOnAwake": false } ] },
    { "name": "loop", "components": [ { "type": "AudioSource", "loop": true, "playOnAwake": false } ] },
    { "name": "shot1", "components": [ { "type": "AudioSource", "playOnAwake": false } ] },
    { "name": "shot2", "components": [ { "type": "AudioSource", "playOnAwake": false } ] },
    { "name": "shot3", "components": [ { "type": "AudioSource", "playOnAwake": false } ] }
  ]
})";

class SoundControlTest : public ::testing::Test {
  protected:
    // A new store before and after each test keeps the music and sound flags saved by one test out
    // of the next.
    void SetUp() override { PlayerPrefs::UseInMemory(); }
    void TearDown() override { PlayerPrefs::UseInMemory(); }

    SoundControl& Make() {
        // The reference returned dies with this object, so it must not be used after the object is
        // destroyed.
        GameObject* object = test.LoadObject(kSoundControl);
        return *object->GetComponent<SoundControl>();
    }
    static AudioSource& Source(const SoundControl& sound, int shot) { return *sound.sound_sources[shot]; }

    testing::TestWorld test;
};

TEST_F(SoundControlTest, ShotsRotateThroughThePoolAndTheLastVolumeSticks) {
    SoundControl& sound = Make();
    ASSERT_EQ(SoundControl::instance.get(), &sound);
    const float volumes[] = {0.2f, 0.4f, 0.6f, 0.8f};
    // Four shots over three sources wrap round: the first and fourth land on source 0, the second
    // on source 1 and the third on source 2. That gives source 0 two voices and leaves source 1 at
    // the front for a fifth shot.
    for (const float volume : volumes) {
        sound.PlayShot(sound.click, volume);
    }
    EXPECT_EQ(Source(sound, 0).voiceCount(), 2);
    EXPECT_EQ(Source(sound, 1).voiceCount(), 1);
    EXPECT_EQ(Source(sound, 2).voiceCount(), 1);
    EXPECT_FLOAT_EQ(Source(sound, 0).volume(), 0.8f);  // also what the first shot plays at now
    EXPECT_FLOAT_EQ(Source(sound, 1).volume(), 0.4f);
    EXPECT_EQ(sound.queue().front().get(), &Source(sound, 1));
}

TEST_F(SoundControlTest, AbsentClipsChangeNothing) {
    SoundControl& sound = Make();
    // Music is set going first so that the null calls have a clip and a volume to disturb. A
    // volume of 0.1 instead of 0.7 would show that a call changed it before looking at the clip.
    sound.PlayBg(sound.musicBG, 0.7f);
    sound.PlayShot(nullptr, 1.0f);
    sound.PlayBg(nullptr, 0.1f);
    sound.PlayLoop(nullptr, 0.1f);
    EXPECT_EQ(sound.queue().front().get(), &Source(sound, 0));  // no turn passed
    EXPECT_EQ(Source(sound, 0).voiceCount(), 0);
    EXPECT_EQ(sound.music_source->clip(), sound.musicBG);
    EXPECT_FLOAT_EQ(sound.music_source->volume(), 0.7f);
    EXPECT_FALSE(sound.loop_source->isPlaying());
}

TEST_F(SoundControlTest, LoopReplacesAndStopsAndWalkStartsOnlyOnce) {
    SoundControl& sound = Make();
    // The second call comes while the first clip is still looping. Both share one source, so the
    // newer clip and volume take over.
    sound.PlayLoop(sound.boss_chase, 1.0f);
    sound.PlayLoop(sound.TV_playing, 0.1f);
    EXPECT_EQ(sound.loop_source->clip(), sound.TV_playing);
    EXPECT_FLOAT_EQ(sound.loop_source->volume(), 0.1f);
    EXPECT_TRUE(sound.loop_source->isPlaying());
    sound.StopLoop();
    // Stopping also takes the clip away, so the source is left empty and not merely paused.
    EXPECT_EQ(sound.loop_source->clip(), nullptr);
    EXPECT_FALSE(sound.loop_source->isPlaying());

    // The JSON gives the walk source no clip, so one is set here before it can play.
    sound.walk_source->SetClip(sound.click);
    sound.PlayWalk();
    // Playback must have moved past its start, or a restart by the second PlayWalk would leave the
    // time at 0 as before and go unseen.
    test.Frames(3);
    const float into = sound.walk_source->time();
    ASSERT_GT(into, 0.0f);
    sound.PlayWalk();  // every physics step while walking: must not restart the steps
    EXPECT_FLOAT_EQ(sound.walk_source->time(), into);
    sound.StopWalk();
    EXPECT_FALSE(sound.walk_source->isPlaying());
}

TEST_F(SoundControlTest, MusicAndSoundFlagsMuteTheirOwnSources) {
    struct Case {
        bool music;
        bool sound;
    };
    // All four combinations run, so a flag wired to the wrong source shows up where the two
    // differ, as with music off and sound on.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        PrefsData::Music(c.music);
        PrefsData::Sound(c.sound);
        // A new control removes itself while another is the instance, so the static is cleared
        // before each pass. The flags are stored earlier still, because the control applies them
        // as it is created.
        SoundControl::instance.reset();
        SoundControl& sound = Make();  // on creation
        const auto check = [&](const char* when) {
            EXPECT_EQ(sound.music_source->mute(), !c.music) << when;
            EXPECT_EQ(sound.walk_source->mute(), !c.sound) << when;
            EXPECT_EQ(sound.loop_source->mute(), !c.sound) << when;
            for (int shot = 0; shot < 3; ++shot) {
                EXPECT_EQ(Source(sound, shot).mute(), !c.sound) << when << " shot " << shot;
            }
        };
        check("on creation");
        // Toggled by the settings, then applied.
        PrefsData::Music(!c.music);
        PrefsData::Sound(!c.sound);
        sound.SetMusicVolume();
        sound.SetSoundVolume();
        // The stored flags are now the opposite of c, so mute equals c itself: with c.music true,
        // music has just been switched off and must be muted.
        EXPECT_EQ(sound.music_source->mute(), c.music);
        EXPECT_EQ(sound.walk_source->mute(), c.sound);
        // Destruction takes effect within the next frame, so one runs before the following pass
        // loads an object of the same name.
        Object::Destroy(&sound.gameObject());
        test.Frames(1);
    }
}

TEST_F(SoundControlTest, SecondControlRemovesItself) {
    SoundControl& first = Make();
    GameObject* second = test.LoadObject(kSoundControl);
    // The handle tells whether the object still exists; the raw pointer must not be followed after
    // the frame below.
    const Ref<GameObject> handle(second);
    test.Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(SoundControl::instance.get(), &first);
}

// A room volume at the origin and a body that walks in and out of it.
class RoomVolumeTest : public SoundControlTest {
  protected:
    void SetUp() override {
        // The base step comes first because it resets the preferences that the control reads when
        // Make creates it. The player starts at x = 20, well outside the volume, which reaches
        // from -2 to 2.
        SoundControlTest::SetUp();
        sound = &Make();
        volume = test.LoadObject(R"({ "name": "WaterRoom",
            "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
                            { "type": "PlaySoundBG", "room": "water", "loopWater": true } ] })")
                     ->GetComponent<PlaySoundBG>();
        player = Body("Player");
    }
    GameObject* Body(const std::string& tag) {
        GameObject* body = test.LoadObject(R"({ "name": "Body", "transform": { "position": [20, 0, 0] },
            "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                            { "type": "BoxCollider" } ] })");
        body->SetTag(tag);
        return body;
    }
    // Moves a body straight to x without crossing the space between, then runs two frames so that
    // the enter or exit callback arrives before the caller checks.
    void Put(GameObject* body, float x) {
        body->transform().SetPosition({x, 0, 0});
        test.Frames(2);
    }
    // Shots so far, read from the pool's rotation (three sources).
    int ShotsModThree() const {
        // The front source plays next, so its index is the number of shots modulo 3: 2 after two
        // shots, 0 again after three. No shots and three shots look alike, so callers must check
        // before three can pile up unseen. -1 means that the front is not one of the pool's
        // sources.
        for (int i = 0; i < 3; ++i) {
            if (sound->queue().front().get() == sound->sound_sources[i].get()) {
                return i;
            }
        }
        return -1;
    }

    SoundControl* sound = nullptr;
    PlaySoundBG* volume = nullptr;
    GameObject* player = nullptr;
};

TEST_F(RoomVolumeTest, WaterRoomSplashesEveryEightSecondsUntilLeftAndNeverAgain) {
    Put(Body("Untagged"), 0);  // other bodies are ignored
    EXPECT_FALSE(sound->music_source->isPlaying());

    Put(player, 0);
    EXPECT_EQ(sound->music_source->clip(), sound->waterBG);
    EXPECT_TRUE(sound->music_source->isPlaying());
    // 7.8 seconds fall short of the first 8 second wait and 0.4 more pass it. Another 8 seconds
    // end at about 16.2, just after the second splash.
    test.Seconds(7.8f);
    EXPECT_EQ(ShotsModThree(), 0);
    test.Seconds(0.4f);
    EXPECT_EQ(ShotsModThree(), 1);
    EXPECT_EQ(sound->sound_sources[0]->voiceCount(), 1);
    test.Seconds(8.0f);
    EXPECT_EQ(ShotsModThree(), 2);

    Put(player, 20);
    EXPECT_FALSE(volume->loopWater);
    EXPECT_EQ(sound->music_source->clip(), sound->musicBG);
    test.Seconds(8.0f);  // the wait already running still ends in a splash
    // The third splash brings the index from 2 back to 0.
    EXPECT_EQ(ShotsModThree(), 0);
    // Sixteen seconds have room for two more waits, which would move the index to 2, so 0 shows
    // that none was played.
    test.Seconds(16.0f);
    EXPECT_EQ(ShotsModThree(), 0);

    Put(player, 0);  // back in: the water music, without splashes
    EXPECT_EQ(sound->music_source->clip(), sound->waterBG);
    // Leaving cleared loopWater and coming back does not set it again; otherwise 17 seconds would
    // hold splashes at 8 and 16, and the index would read 2.
    test.Seconds(17.0f);
    EXPECT_EQ(ShotsModThree(), 0);
}

TEST_F(RoomVolumeTest, EachRoomStartsItsOwnAmbience) {
    // With splashes off, the water row changes nothing but the music, like the other rows.
    volume->loopWater = false;
    struct Case {
        room which;
        AudioClipRef SoundControl::*clip;
    };
    sound->musicBGScientist = sound->click;  // distinct clips for the rooms the snippet leaves out
    sound->musicBGTeacher = sound->fall_water;
    sound->juanBG = sound->boss_chase;
    sound->birdBG = sound->TV_playing;
    // Each row expects a different clip, so a room that takes another room's clip, or leaves the
    // previous one in place, fails.
    const Case cases[] = {
        {room::scientist, &SoundControl::musicBGScientist},
        {room::machine, &SoundControl::machineBG},
        {room::teacher, &SoundControl::musicBGTeacher},
        {room::juan, &SoundControl::juanBG},
        {room::water, &SoundControl::waterBG},
        {room::bird, &SoundControl::birdBG},
    };
    // The callbacks are called directly with the player's collider. Nothing moves, so one volume
    // can play all the rooms in turn without exits in between.
    Collider& body = *player->GetComponent<Collider>();
    for (const Case& c : cases) {
        volume->room = c.which;
        volume->OnTriggerEnter(body);
        EXPECT_EQ(sound->music_source->clip(), sound->*c.clip) << static_cast<int>(c.which);
    }
    // One exit brings the usual music back after six entries, so entries are not counted against
    // exits.
    volume->OnTriggerExit(body);
    EXPECT_EQ(sound->music_source->clip(), sound->musicBG);
}

}  // namespace
}  // namespace tollip::game
