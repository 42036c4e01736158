// The types of game/world, one Register function per file that brings any.

namespace tollip::game {

// Declared by hand, so this file needs no header of theirs. A function named here and called below
// but defined nowhere fails at link time.
void RegisterBreakables();
void RegisterButtons();
void RegisterDoors();
void RegisterDrone();
void RegisterLamps();
void RegisterElevators();
void RegisterMachines();
void RegisterPowerLines();
void RegisterProps();
void RegisterRides();
void RegisterPaper();
void RegisterStoryTriggers();
void RegisterTelevision();
void RegisterValves();

// A new Register function needs a call here too: declared but not called, it still builds, and its
// types stay unregistered.
void RegisterWorldTypes() {
    RegisterBreakables();
    RegisterButtons();
    RegisterDoors();
    RegisterDrone();
    RegisterLamps();
    RegisterElevators();
    RegisterMachines();
    RegisterPowerLines();
    RegisterProps();
    RegisterRides();
    RegisterPaper();
    RegisterStoryTriggers();
    RegisterTelevision();
    RegisterValves();
}

}  // namespace tollip::game
