#pragma once
// Floor buttons, as far as the player's crosshair presses them. Minimal: the world mechanisms
// module gives these their states, colours, cards and targets; until then a press does nothing.

#include "engine/core/Component.h"
#include "game/core/TouchCommands.h"

namespace tollip::game {

// A floor button opened by the key card of its colour.
class ButtonDown : public Behaviour {
  public:
    virtual void IsPickUp() {}
};

// The second floor-button kind: sends the Top command to its target when pressed.
class ButtonDown2 : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    virtual void IsPickUp() {}
};

}  // namespace tollip::game
