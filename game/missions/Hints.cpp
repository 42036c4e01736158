/*
 * Registers the two hint components, so that their methods can be found by type and method name.
 */
#include "game/missions/Hints.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
const bool kRegistered =
    TypeRegistry::Register<HintResult>("HintResult",
                                       [](auto& type) { type.Method("CheckAds", &HintResult::CheckAds); }) &&
    TypeRegistry::Register<HintDrone>("HintDrone", [](auto& type) {
        // These methods are virtual, so a call through the pointers reaches the override of a
        // derived class.
        type.Method("HintRemote", &HintDrone::HintRemote);
        type.Method("HintUse", &HintDrone::HintUse);
        type.Method("End", &HintDrone::End);
    });
}  // namespace
}  // namespace tollip::game
