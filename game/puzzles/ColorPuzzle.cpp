/*
 * Makes ImgCharacter and its SetColor method known to the type registry by name.
 */
#include "game/puzzles/ColorPuzzle.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<ImgCharacter>(
    "ImgCharacter", [](auto& type) { type.Method("SetColor", &ImgCharacter::SetColor); });
}  // namespace
}  // namespace tollip::game
