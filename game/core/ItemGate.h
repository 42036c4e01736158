#pragma once
// ItemGateBase: a gate that opens for toys (missions/ItemGates). The player's body and aimed use
// try to open it without knowing what it costs.

#include <functional>

#include "engine/core/Component.h"

namespace tollip::game {

class ItemGateBase : public Behaviour {
  public:
    // Tries to open: pays the toys when enough are held.
    virtual void CheckOpenDoor() = 0;

    // Refreshes the counter of the current stretch's gate, if any, after toy amounts changed.
    // Screens below the missions reach the gate through it; the item gates set it.
    static inline std::function<void()> refreshCurrent;
};

}  // namespace tollip::game
