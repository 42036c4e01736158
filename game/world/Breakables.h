#pragma once
// Breakables and props, as far as the player's hand reaches them. Minimal: the world mechanisms
// module gives breakables their pieces, sounds and explosions.

#include "engine/core/Component.h"

namespace tollip::game {

// Something the hammer (or the drone) breaks.
class BreakObject : public Behaviour {
  public:
    virtual void Broken() {}
};

// A key card: its number opens the floor button of the same colour number.
class Card : public Behaviour {
  public:
    int idCard = 0;
};

}  // namespace tollip::game
