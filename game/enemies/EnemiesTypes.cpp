// The types of game/enemies, one Register function per file that brings any.

namespace tollip::game {

void RegisterBirds();
void RegisterBosses();
void RegisterChasers();
void RegisterCreatures();
void RegisterEnemyBird();
void RegisterTimedBosses();

void RegisterEnemiesTypes() {
    RegisterBirds();
    RegisterBosses();
    RegisterChasers();
    RegisterCreatures();
    RegisterEnemyBird();
    RegisterTimedBosses();
}

}  // namespace tollip::game
