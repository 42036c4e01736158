#pragma once
// MissionController: the ordered missions of the level and the player's progress through them.
//
// It restores progress when the level starts: the player is put 2 units above the mission saved
// in "cur_mission" and drops into it, so that mission's entry runs as if walked into, while the
// missions listed before it can no longer be entered. It keeps a window of scenery around the
// current mission switched on (the mission, the one before and the one after: never more than
// three groups), names the item gate of the current stretch of ten mission numbers, and on each
// mission entry offers the coin shop (once the saved number is above 12) and, every third entry,
// the lucky wheel.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/MissionBase.h"

namespace tollip::game {

class Mission;
class DoorNeedItem;
class DroneBase;

class MissionController : public MissionControllerBase {
  public:
    static inline Ref<MissionController> instance;
    // cur_mission (from MissionControllerBase): the id of the mission the scenery is shown around.

    std::vector<Ref<Mission>> missions;            // in level order; the first is where a new game starts
    std::vector<Ref<DoorNeedItem>> doorNeedItems;  // one per stretch of ten mission numbers
    Ref<DroneBase> drone;

    static constexpr float kRestoreDropHeight = 2.0f;
    static constexpr int kShopAfterMission = 12;
    static constexpr int kLuckyEveryEntries = 3;
    static constexpr int kDroneKeptAfterMission = 21;

    void Awake() override;
    void Start() override;

    // The offers made on entering a mission; reads the saved number before the entry stores it.
    void CheckMission();
    // Moves the scenery window to the mission with this id.
    void SetDecor(int id);
    // Restores the saved mission; run on the second frame.
    void GotoMissionCached();
    // Makes the gate of this mission's stretch of ten the one whose counter picked-up toys refresh,
    // and refreshes it: on the restore, and on walking into each mission, so that a player who
    // walks on into the next stretch sees its gate count what they hold.
    void CountToysFor(int mission);

    // The item gate index for a mission number: 0 below 10, else number / 10 - 1.
    static int GateIndexFor(int mission);

    Coroutine IESetEuler(Vec3 forward);
    Coroutine CheckLucky();

  private:
    Coroutine RestoreOnSecondFrame();

    int _countMission = 0;
};

}  // namespace tollip::game
