#pragma once
// Valve: a wheel on a steam pipe. Used through the crosshair, it turns its wheel a quarter; the
// turn that reaches `turnsToOpen` runs `onOpened` once, which the level wires to what the steam
// does (a vent that starts blowing, a door, a lamp). Later uses turn nothing.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/meta/EventList.h"

namespace tollip::game {

class Valve : public Behaviour {
  public:
    // A quarter of a turn of the wheel about its own Y (a cylinder's axis).
    static constexpr float kQuarterTurn = 90.0f;

    Ref<Transform> wheel;  // what turns; required
    int turnsToOpen = 4;
    EventList onOpened;

    // One quarter turn, with the pick-item sound; the last one opens.
    void Turn();

    int turns() const { return _turns; }
    bool opened() const { return _turns >= turnsToOpen; }

  private:
    int _turns = 0;
};

}  // namespace tollip::game
