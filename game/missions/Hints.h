#pragma once
// Hints, as far as the player's crosshair drives them. Minimal: the missions module gives the
// world hint its rewarded video. The HUD's drone lesson is player/HintDrone.

#include "engine/core/Component.h"

namespace tollip::game {

// A hint object in the world: aiming at it offers the solution for a rewarded video.
class HintResult : public Behaviour {
  public:
    virtual void CheckAds() {}
};

}  // namespace tollip::game
