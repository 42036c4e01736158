#pragma once
// The toy-paid item gate, as far as the player's touch and crosshair try it. Minimal: the
// missions module gives it its price, counter and opening.

#include "engine/core/Component.h"

namespace tollip::game {

class DoorNeedItem : public Behaviour {
  public:
    static inline Ref<DoorNeedItem> current;

    virtual void CheckOpenDoor() {}
};

}  // namespace tollip::game
