/*
 * Counts the bird's eggs and publishes the bird and the cage through static references, where the
 * one that woke last wins.
 */
#include "game/enemies/Birds.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
const bool kRegistered =
    TypeRegistry::Register<Bird>("Bird", [](auto& type) { type.Method("IsPickUp", &Bird::IsPickUp); }) &&
    TypeRegistry::Register<CageBird>("CageBird",
                                     [](auto& type) { type.Method("AddEgg", &CageBird::AddEgg); });
}  // namespace

void Bird::Awake() {
    (void)kRegistered;
    instance = Ref<Bird>(this);
}

void Bird::AddNumberEgges() {
    ++currentNumberEgges;
    // The flag is set as the fifth egg arrives; a sixth raises the count and leaves the flag set.
    if (currentNumberEgges == kMaxEgges) {
        IsFullEgees = true;
    }
}

void CageBird::Awake() {
    instance = Ref<CageBird>(this);
}

}  // namespace tollip::game
