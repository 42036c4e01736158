#pragma once
// The colour puzzle's letter tiles, as far as the player's crosshair paints them. Minimal: the
// puzzles module forwards the press to the tile's puzzle.

#include "engine/core/Component.h"

namespace tollip::game {

class ImgCharacter : public Behaviour {
  public:
    virtual void SetColor() {}
};

}  // namespace tollip::game
