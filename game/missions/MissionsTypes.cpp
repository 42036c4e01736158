// The types of game/missions, one Register function per file that brings any.

namespace tollip::game {

void RegisterHints();
void RegisterIAPManager();
void RegisterItemGates();
void RegisterMission();
void RegisterMissionController();
void RegisterTutorialPanel();

void RegisterMissionsTypes() {
    RegisterHints();
    RegisterIAPManager();
    RegisterItemGates();
    RegisterMission();
    RegisterMissionController();
    RegisterTutorialPanel();
}

}  // namespace tollip::game
