// The types of game/enemies, one Register function per file that brings any.

namespace tollip::game {

void RegisterBirds();
void RegisterChasers();
void RegisterCreatures();
void RegisterEnemyBird();

void RegisterEnemiesTypes() {
    RegisterBirds();
    RegisterChasers();
    RegisterCreatures();
    RegisterEnemyBird();
}

}  // namespace tollip::game
