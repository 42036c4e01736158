#pragma once
// A mission: one numbered stage of the level, on a trigger volume the player walks into.
//
// Entering it saves its number as the player's progress ("cur_mission"), pays 50 coins when the
// number grows, asks for an interstitial, logs "mission_<n>_win" / "mission_<n>_start", moves the
// scenery window and, a second later, shows its first instruction. It is completed by collecting
// every object of `needs` (or, for an action mission, by setting every flag of `processMisson`);
// completion shows the "mission_complete" banner and runs `onComplete`, which the level wires to
// doors and the next stage. A mission is entered at most once per scene: entry disables its own
// trigger.

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/meta/EventList.h"
#include "game/core/MissionBase.h"

namespace tollip {
class Collider;
}

namespace tollip::game {

// One tutorial step: a localisation term and the index of the item picture shown beside it
// (-1 for none).
struct MissionInfo {
    std::string content;
    int sprite = -1;
};

class Mission : public MissionBase {
  public:
    std::vector<MissionInfo> infos;
    std::vector<Ref<GameObject>> needs;
    std::vector<bool> processMisson;       // step flags of a mission completed by actions
    Ref<GameObject> decor;                 // switched by the mission controller's scenery window
    std::vector<Ref<GameObject>> targets;  // the needs not yet collected, in order
    EventList onTrigger;
    EventList onComplete;
    bool show_count_target = false;

    static constexpr int kEntryCoins = 50;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    // The entry; run when a body tagged "Player" enters the volume.
    void CollisionPlayer();
    // An object was collected. Objects not (or no longer) in `targets` change nothing.
    void AddedItem(GameObject* item) override;
    // Sets the first false step flag; the last one completes the mission.
    void SetProcessMission();
    void NextTutorial();
    // Hides the tutorial panel; for completion event lists.
    void OnComplete();
    // Deactivates every need, shows the next step and runs onComplete; for authored event lists.
    void DisNeeds();

    Coroutine Trigger();

    int curInfor() const { return _curInfor; }

  private:
    Coroutine CheckOwnedDrone();
    void ShowStep(int step, int current, int target) const;
    int CountTarget() const;

    int _curInfor = 0;
};

}  // namespace tollip::game
