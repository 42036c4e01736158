#pragma once
// Puzzle: the base of the puzzles. A puzzle checks its own answer in CheckPuzzle and, when it is
// solved, runs `onComplete`, which the level wires to what the solution opens.

#include "engine/core/Component.h"
#include "engine/meta/EventList.h"

namespace tollip::game {

class Puzzle : public Behaviour {
  public:
    EventList onComplete;

    virtual void CheckPuzzle() = 0;
};

}  // namespace tollip::game
