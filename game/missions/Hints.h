#pragma once
// Hints, as far as the player's crosshair and HUD drive them. Minimal: the missions module gives
// the world hint its rewarded video and the drone lesson its icons and tweens.

#include "engine/core/Component.h"

namespace tollip::game {

// A hint object in the world: aiming at it offers the solution for a rewarded video.
class HintResult : public Behaviour {
  public:
    virtual void CheckAds() {}
};

// The HUD's drone lesson: remote, then drone, then done.
class HintDrone : public Behaviour {
  public:
    virtual void HintRemote() {}
    virtual void HintUse() {}
    virtual void End() {}
};

}  // namespace tollip::game
