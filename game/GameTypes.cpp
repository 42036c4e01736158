/*
 * Registers the engine's types and then those of each game folder, with a static flag making later
 * calls return at once.
 */
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"

namespace tollip::game {

void RegisterCoreTypes();
void RegisterServicesTypes();
void RegisterUiTypes();
void RegisterPlayerTypes();
void RegisterMissionsTypes();
void RegisterWorldTypes();
void RegisterEnemiesTypes();
void RegisterPuzzlesTypes();

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work, so a call from within a registration returns instead of recursing.
    registered = true;
    RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterServicesTypes();
    RegisterUiTypes();
    RegisterPlayerTypes();
    RegisterMissionsTypes();
    RegisterWorldTypes();
    RegisterEnemiesTypes();
    RegisterPuzzlesTypes();
}

}  // namespace tollip::game
