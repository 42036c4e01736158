#pragma once
// Crafting machines and the battery holder, as far as the player's crosshair uses them. Minimal:
// the world mechanisms module gives them their ingredients, animations and products.

#include "engine/core/Component.h"
#include "game/core/TouchCommands.h"

namespace tollip::game {

class Machine : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    virtual void Produce() {}
};

class BatteryHolder : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    virtual void AttachTo() {}
};

}  // namespace tollip::game
