#pragma once
// The hole puzzle and its colour-answer panel, as far as the player's crosshair opens it.
// Minimal: the puzzles module gives the panel its buttons and slots and the puzzle its code.

#include "engine/core/Component.h"
#include "game/ui/BasePopup.h"

namespace tollip::game {

class UIHolePuzzle : public BasePopup {};

// On the machine tagged "puzzle"; aiming at it and pressing use shows `ui`.
class HolePuzzle : public Behaviour {
  public:
    Ref<UIHolePuzzle> ui;
};

}  // namespace tollip::game
