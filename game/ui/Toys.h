#pragma once
// Toys and the toy-support popup. So far only what their callers reach: a toy lying in the level
// that the player picks up, and the popup an item gate offers when too few toys are held. The
// toy collection gives them their panels and rewards.

#include "engine/core/Component.h"
#include "game/ui/BasePopup.h"

namespace tollip::game {

class Toy : public Behaviour {
  public:
    int idToy = 1;

    virtual void ShowInforToy() {}
};

class SupportToys : public BasePopup {
  public:
    int idToy = 1;  // the toy the popup suggests
};

}  // namespace tollip::game
