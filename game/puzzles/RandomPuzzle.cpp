#include "game/puzzles/RandomPuzzle.h"

#include "engine/meta/TypeRegistry.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
void RegisterRandomPuzzle() {
    TypeRegistry::Register<RandomPuzzle>(
        "RandomPuzzle", [](auto& type) { type.Method("PlayRandom", &RandomPuzzle::PlayRandom); });
    CrosshairRows::Add(CrosshairRows::Carrying<RandomPuzzle>(
        800, "RandomPuzzle", [](RandomPuzzle& dial, ControlCrosshair&) { dial.PlayRandom(); }));
}

}  // namespace tollip::game
