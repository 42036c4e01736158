#pragma once
// `walk to NAME`: the player steered to a point the way a player does it, a thumb on the view
// and one on the stick. Each frame the view turns level towards the target and the joystick is
// pushed fully forward, until the player stands near enough; walls, doors and popups stop the
// walk as they stop a player, and the walk then fails after its time, saying how far is left.
// A route of such walks from waypoint to waypoint holds wherever exactly the player starts.

#include <string>

#include "engine/core/GameObject.h"

namespace tollip::app {

class ScriptWalk {
  public:
    enum class Step { kWalking, kArrived, kFailed };

    // `within` metres, measured across the floor; gives up at `giveUpAt` on the unscaled clock.
    ScriptWalk(std::string target, float within, double giveUpAt);

    // Before a frame: turns the view and holds the stick, or lets go of it once the walk is
    // over. `seen` says why a walk failed.
    Step Advance(std::string& seen);

  private:
    // The objects are looked up again only once destroyed (a restored attempt or a reloaded room
    // replaces them), so that a walk costs no search of every object each frame.
    GameObject* Resolve(Ref<GameObject>& held, const std::string& name, std::string& seen) const;

    std::string target_;
    Ref<GameObject> heldTarget_;
    Ref<GameObject> heldPlayer_;
    float within_ = 0.0f;
    double giveUpAt_ = 0.0;
};

}  // namespace tollip::app
