#pragma once
// The television: a two-state object whose picture plays while it is on, with its switching sounds
// and the quiet looping sound of the programme. Buttons and triggers toggle it through the touch
// commands; the scientist switches it off.

#include "engine/anim/AnimationClip.h"
#include "game/world/Doors.h"

namespace tollip::game {

class TV : public ObjectOpened {
  public:
    static constexpr const char* kOffState = "New State";
    static constexpr float kPlayingVolume = 0.1f;

    ClipRef tvPlaying;  // the picture; its name is the state played while on

    // Takes its own animator when none is set.
    void Awake() override;
    void Open() override;
    // Shows the dark screen (the animator's "New State") and stops the programme's sound.
    void Close() override;
};

}  // namespace tollip::game
