#pragma once
// ItemGateBase: a gate that opens for toys (missions/ItemGates). The player's body and aimed use
// try to open it without knowing what it costs.

#include "engine/core/Component.h"

namespace tollip::game {

class ItemGateBase : public Behaviour {
  public:
    // Tries to open: pays the toys when enough are held.
    virtual void CheckOpenDoor() = 0;
};

}  // namespace tollip::game
