// The types of game/world, one Register function per file that brings any.

namespace tollip::game {

void RegisterBreakables();
void RegisterButtons();
void RegisterDoors();
void RegisterDrone();
void RegisterLamps();
void RegisterMachines();
void RegisterPowerLines();
void RegisterStoryTriggers();
void RegisterTelevision();
void RegisterValves();

void RegisterWorldTypes() {
    RegisterBreakables();
    RegisterButtons();
    RegisterDoors();
    RegisterDrone();
    RegisterLamps();
    RegisterMachines();
    RegisterPowerLines();
    RegisterStoryTriggers();
    RegisterTelevision();
    RegisterValves();
}

}  // namespace tollip::game
