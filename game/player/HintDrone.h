#pragma once
// HintDrone: the HUD's drone lesson, remote, then drone, then done. Minimal: the hints give it its
// icons and tweens; the HUD only drives its steps.

#include "engine/core/Component.h"

namespace tollip::game {

class HintDrone : public Behaviour {
  public:
    virtual void HintRemote() {}
    virtual void HintUse() {}
    virtual void End() {}
};

}  // namespace tollip::game
