// The types of game/world, one Register function per file that brings any.

namespace tollip::game {

void RegisterBreakables();
void RegisterButtons();
void RegisterDoors();
void RegisterDrone();
void RegisterMachines();
void RegisterPowerLines();
void RegisterStoryTriggers();
void RegisterValves();

void RegisterWorldTypes() {
    RegisterBreakables();
    RegisterButtons();
    RegisterDoors();
    RegisterDrone();
    RegisterMachines();
    RegisterPowerLines();
    RegisterStoryTriggers();
    RegisterValves();
}

}  // namespace tollip::game
