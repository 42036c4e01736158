#pragma once
// The toy-support popup, offered by an item gate when the player holds too few toys. So far only
// the popup and its suggested toy; the reward comes with the toy collection.

#include "game/ui/BasePopup.h"

namespace tollip::game {

class SupportToys : public BasePopup {
  public:
    int idToy = 1;  // the toy the popup suggests
};

}  // namespace tollip::game
