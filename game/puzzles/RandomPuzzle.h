#pragma once
// The dial puzzle, as far as the player's crosshair turns it. Minimal: the puzzles module spins it.

#include "engine/core/Component.h"

namespace tollip::game {

class RandomPuzzle : public Behaviour {
  public:
    virtual void PlayRandom() {}
};

}  // namespace tollip::game
