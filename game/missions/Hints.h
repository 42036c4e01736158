#pragma once
// Hints: what the game offers a stuck player, paid for with rewarded videos (placement `hint`,
// level the saved "cur_mission"); a video that fails or is not there shows the localised
// "watch_failed" on the notice line and changes nothing. The HUD's drone lesson is
// player/HintDrone.
//
//   HintLine    a hint zone: while the player stands in it, the canvas's hint button is shown;
//               paying reveals the zone's next hint object and switches the zone off for good
//   HintResult  a hint object in the world: aimed at and used, it offers the answer; the paid
//               video hides the object and runs onWatchAds, which the level wires to the answer
//   DroneHint   the remote and drone icons of the drone lesson in the room: red, pulsing by its
//               authored tween, marks the one to use now (the remote while the drone is put
//               away, the drone while it flies); the other is white. An icon is a UI image or a
//               model, whose material takes the colour.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/meta/EventList.h"
#include "engine/physics/Collider.h"

namespace tollip::game {

class CanvasController;

// Asks for a rewarded video for a hint and runs `onWatched` once it has been watched; a failed
// or missing video shows "watch_failed" on the in-game canvas's notice line instead.
void WatchHintVideo(std::function<void()> onWatched);

class HintLine : public Behaviour {
  public:
    std::vector<Ref<GameObject>> hints;  // revealed in order; inactive at the start

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // What the paid hint does: the button goes, the zone goes off, the next hint shows.
    void Hint();

    int countHint() const { return countHint_; }

  private:
    Ref<Collider> colli_;
    Ref<CanvasController> canvas_;
    int countHint_ = 0;
};

class HintResult : public Behaviour {
  public:
    EventList onWatchAds;  // may be absent

    void CheckAds();
};

class DroneHint : public Behaviour {
  public:
    Ref<GameObject> remote;
    Ref<GameObject> drone;

    void Update() override;

    // For the level's event lists: the mission's entry starts the icons, its completion ends them.
    void OnPlayerTriggerMission();
    void OnCompleteHint();

    bool active() const { return active_; }

  private:
    bool active_ = false;
};

}  // namespace tollip::game
