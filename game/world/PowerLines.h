#pragma once
// Power lines: a cable drawn as a line from its fixed end to its plug, and the socket the plug
// goes into.
//
// The player picks the plug up with the hand button (while carrying no other plug), carries it
// in front of them and, aiming at a free socket, plugs it in: a fifth of a second later the cable
// raises onComplete and completes a step of its mission. A taken socket ignores the plug, which
// stays in the player's hand. A plugged cable ignores everything after.
//
// The cable is the line through `points`, from the fixed end to the plug. The last point follows
// the plug every frame; the first is put at `start_point` and the line redrawn every third
// frame, so a carried plug trails its cable a little. The points between stay where they were
// authored. Nothing here is saved.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Transform.h"
#include "engine/meta/EventList.h"

namespace tollip {
class Collider;
class LineRenderer;
}  // namespace tollip

namespace tollip::game {

class Mission;

class ElectricLine : public Behaviour {
  public:
    // Where a carried plug sits, in the player's space: low on the right, ahead of the body, its
    // prongs pointing the way the player looks.
    static constexpr Vec3 kCarried{0.4f, 0.0f, 0.9f};
    static constexpr float kPlugInSeconds = 0.2f;
    static constexpr int kRedrawFrames = 3;

    Ref<Transform> start_point;          // the cable's fixed end; required
    Ref<Transform> end_point;            // the plug, a child of the cable tagged "Plug"; required
    std::vector<Ref<Transform>> points;  // from the fixed end to the plug
    Ref<Mission> mission;                // the mission whose step the plug completes; may be empty
    EventList onComplete;
    bool hold = true;        // the line follows its points; cleared once plugged in
    bool pluggedIn = false;  // the plug is in a socket

    void Awake() override;
    void Update() override;

    // Picks the plug up (true: into the player's hand) or puts it back on the cable (false); the
    // crosshair carries this cable from then on.
    void HoldPlug(bool carried);
    // Plugs into a socket whose plug sits at `plugInit`.
    void SetPlugIn(Transform* plugInit);

  private:
    Coroutine DelayPlugIn(float seconds);

    Ref<LineRenderer> line;
    Ref<Collider> _collider;
};

class SocketElectric : public Behaviour {
  public:
    Ref<Transform> plugInit;  // where a plug sits when in; required
    bool pluggedIn = false;   // authored true for a socket that already holds a plug

    // A free socket takes the carried plug: the crosshair carries nothing any more. A taken socket
    // ignores the call.
    void PlugElectric(ElectricLine* plug);
};

}  // namespace tollip::game
