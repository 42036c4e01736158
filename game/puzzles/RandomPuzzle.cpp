#include "game/puzzles/RandomPuzzle.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void RegisterRandomPuzzle() {
    TypeRegistry::Register<RandomPuzzle>(
        "RandomPuzzle", [](auto& type) { type.Method("PlayRandom", &RandomPuzzle::PlayRandom); });
}

}  // namespace tollip::game
