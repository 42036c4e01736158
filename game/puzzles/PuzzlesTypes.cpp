// The types of game/puzzles, one Register function per file that brings any.

namespace tollip::game {

void RegisterBossPuzzle();
void RegisterColorPuzzle();
void RegisterColourMarks();
void RegisterFishing();
void RegisterHolePuzzle();
void RegisterRandomPuzzle();
void RegisterRememberPuzzle();

void RegisterPuzzlesTypes() {
    RegisterBossPuzzle();
    RegisterColorPuzzle();
    RegisterColourMarks();
    RegisterFishing();
    RegisterHolePuzzle();
    RegisterRandomPuzzle();
    RegisterRememberPuzzle();
}

}  // namespace tollip::game
