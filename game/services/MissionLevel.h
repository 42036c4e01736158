#pragma once
// MissionController.cur_mission, the mission the level is at in this run, as the ads facade reads
// it to choose its idle-ad interval. The mission controller is not part of the build yet; once it
// is, the facade reads MissionController::cur_mission directly and this file goes.

namespace tollip::game {

namespace detail {
inline int missionControllerCurMission = 0;
}  // namespace detail

inline int MissionControllerCurMission() {
    return detail::missionControllerCurMission;
}
inline void SetMissionControllerCurMission(int mission) {
    detail::missionControllerCurMission = mission;
}

}  // namespace tollip::game
