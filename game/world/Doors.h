#pragma once
// Doors and cabinets, as far as the player's crosshair recognises them. Minimal: a cabinet opens
// through its own wiring, so the crosshair only needs to know one is there.

#include "engine/core/Component.h"
#include "game/core/TouchCommands.h"

namespace tollip::game {

class Cabinet : public Behaviour, public ItouchButtonTop {};

}  // namespace tollip::game
