/*
 * Describes the puzzle base, so derived puzzles share the onComplete field and the CheckPuzzle
 * method.
 */
#include "game/core/Puzzle.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void RegisterPuzzle() {
    TypeRegistry::Register<Puzzle>("Puzzle", [](auto& type) {
        type.Field("onComplete", &Puzzle::onComplete);
        type.Method("CheckPuzzle", &Puzzle::CheckPuzzle);
    });
}

}  // namespace tollip::game
