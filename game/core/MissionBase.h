#pragma once
// What the folders below missions know of the missions: the mission entered last (Mission::current),
// to which pick-ups are reported and whose id names a lost attempt, and the mission number the
// controller stands at (MissionController::cur_mission), which ad requests pass as their level.

#include "engine/core/Component.h"

namespace tollip::game {

class MissionBase : public Behaviour {
  public:
    // The mission entered last; set on entry, never cleared, so it outlives scene loads.
    static inline Ref<MissionBase> current;

    int id = 0;

    // An object was collected. Objects this mission does not (or no longer) wait for change nothing.
    virtual void AddedItem(GameObject* item) = 0;
};

class MissionControllerBase : public Behaviour {
  public:
    // The id of the mission the scenery is shown around; outlives scene loads. The ads facade
    // reads it for its idle-ad interval.
    static inline int cur_mission = 0;
};

}  // namespace tollip::game
