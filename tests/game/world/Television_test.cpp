/*
 * Loads a small scene holding a sound control and a television, then drives the television through
 * one on and off cycle by direct calls, with no player or button present. After each touch a frame
 * is run, and only then are the open flag, animator state and looping sound checked. The two
 * listeners count events over the whole test, so their totals are compared once at the end.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/SoundControl.h"
#include "game/world/Television.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

// A sound control with its looping source, and the room's television with its two states.
constexpr const char* kScene = R"([
  { "name": "SoundControl",
    "components": [ { "type": "SoundControl", "loop_source": "@SoundControl/loop:AudioSource",
      "sound_sources": ["@SoundControl/shot:AudioSource"],
      "TV_playing": "click", "turn_on_TV": "click", "turn_off_TV": "click" } ],
    "children": [
      { "name": "loop", "components": [ { "type": "AudioSource", "loop": true, "playOnAwake": false } ] },
      { "name": "shot", "components": [ { "type": "AudioSource", "playOnAwake": false } ] } ] },
  { "name": "TV",
    "components": [ { "type": "Animator", "clips": ["clips/tv_off.json", "clips/tv_playing.json"] },
                    { "type": "TV", "tvPlaying": "clips/tv_playing.json" } ] }
])";

TEST(Television, EachTouchTogglesItsPictureAndSwitchingOffStopsItsSound) {
    tollip::testing::TestWorld test;
    test.LoadObjects(kScene);
    auto* tv = GameObject::Find("TV")->GetComponent<TV>();
    const AudioSource& loop = *SoundControl::instance->loop_source;
    int opened = 0;
    int closed = 0;
    tv->onOpen.AddListener([&opened] { ++opened; });
    tv->onClose.AddListener([&closed] { ++closed; });
    test.Frames(1);
    // Fatal on purpose: the checks below dereference the animator, so a missing one has to end the
    // test here.
    ASSERT_TRUE(tv->animator) << "it takes its own animator";

    tv->TouchButtonTop();  // what a button sends
    test.Frames(1);
    EXPECT_TRUE(tv->isOpen());
    EXPECT_EQ(tv->animator->currentState(), "tv_playing");
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_FLOAT_EQ(loop.volume(), TV::kPlayingVolume);

    // The opposite command to the first touch, yet it also toggles: what a touch does depends on
    // whether the set is on, not on which command arrives.
    tv->TouchButtonDown();
    test.Frames(1);
    EXPECT_FALSE(tv->isOpen());
    EXPECT_EQ(tv->animator->currentState(), TV::kOffState);
    EXPECT_FALSE(loop.isPlaying()) << "the programme's sound stops with it";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace tollip::game
