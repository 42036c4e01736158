#pragma once
// Toys lying in the level, as far as the player picks them up. Minimal: the UI module opens the
// toy panel for the toy's id.

#include "engine/core/Component.h"

namespace tollip::game {

class Toy : public Behaviour {
  public:
    int idToy = 1;

    virtual void ShowInforToy() {}
};

}  // namespace tollip::game
