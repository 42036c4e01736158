#include "game/enemies/Birds.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void Bird::Awake() {
    instance = Ref<Bird>(this);
}

void Bird::AddNumberEgges() {
    ++currentNumberEgges;
    if (currentNumberEgges == kMaxEgges) {
        IsFullEgees = true;
    }
}

void CageBird::Awake() {
    instance = Ref<CageBird>(this);
}

void RegisterBirds() {
    TypeRegistry::Register<Bird>("Bird", [](auto& type) { type.Method("IsPickUp", &Bird::IsPickUp); });
    TypeRegistry::Register<CageBird>("CageBird",
                                     [](auto& type) { type.Method("AddEgg", &CageBird::AddEgg); });
}

}  // namespace tollip::game
