// The types of game/enemies, one Register function per file that brings any.

namespace tollip::game {

void RegisterBirds();
void RegisterChasers();

void RegisterEnemiesTypes() {
    RegisterBirds();
    RegisterChasers();
}

}  // namespace tollip::game
