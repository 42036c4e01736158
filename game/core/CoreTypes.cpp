// The types of game/core, one Register function per file that brings any.

namespace tollip::game {

// Gathers the folder's registrations behind one call, which RegisterGameTypes makes after the
// engine's types are in. The functions are declared here by hand, so a name without a definition
// fails at link time.
void RegisterButtonState();
void RegisterDroneBase();
void RegisterEnemyControllerBase();
void RegisterEventBus();
void RegisterGamePlay();
void RegisterItem();
void RegisterItemGate();
void RegisterMissionBase();
void RegisterObjectPool();
void RegisterPlayerBase();
void RegisterPrefsData();
void RegisterPuzzle();
void RegisterSceneData();
void RegisterSingletons();
void RegisterSoundControl();

// A function declared above but not called here leaves its types unregistered, and the build still
// succeeds.
void RegisterCoreTypes() {
    RegisterButtonState();
    RegisterDroneBase();
    RegisterEnemyControllerBase();
    RegisterEventBus();
    RegisterGamePlay();
    RegisterItem();
    RegisterItemGate();
    RegisterMissionBase();
    RegisterObjectPool();
    RegisterPlayerBase();
    RegisterPrefsData();
    RegisterPuzzle();
    RegisterSceneData();
    RegisterSingletons();
    RegisterSoundControl();
}

}  // namespace tollip::game
