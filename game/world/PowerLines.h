#pragma once
// Electric cables and their sockets, as far as the player carries plugs. Minimal: the world
// mechanisms module gives the cable its line, parenting and lamps.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace tollip::game {

class ElectricLine : public Behaviour {
  public:
    bool isPlugIn = false;

    // Picks the plug up (true) or puts it back on the cable (false); the crosshair then carries it.
    virtual void HoldPlug(bool hold);
    // The plug goes into a socket at `plugInit`.
    virtual void SetPlugIn(Transform* plugInit);
};

class SocketElectric : public Behaviour {
  public:
    Ref<Transform> plugInit;
    bool pluggedIn = false;

    // A free socket takes the carried plug: the crosshair carries nothing any more. A taken socket
    // ignores the call.
    void PlugElectric(ElectricLine* plug);
};

}  // namespace tollip::game
