/*
 * Adds RandomPuzzle and its PlayRandom method to the type registry by name during static
 * initialisation.
 */
#include "game/puzzles/RandomPuzzle.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<RandomPuzzle>(
    "RandomPuzzle", [](auto& type) { type.Method("PlayRandom", &RandomPuzzle::PlayRandom); });
}  // namespace
}  // namespace tollip::game
