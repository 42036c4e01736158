// The types of game/puzzles, one Register function per file that brings any.

namespace tollip::game {

void RegisterColorPuzzle();
void RegisterColourMarks();
void RegisterFishing();
void RegisterHolePuzzle();
void RegisterRandomPuzzle();

void RegisterPuzzlesTypes() {
    RegisterColorPuzzle();
    RegisterColourMarks();
    RegisterFishing();
    RegisterHolePuzzle();
    RegisterRandomPuzzle();
}

}  // namespace tollip::game
