#include "game/enemies/Birds.h"

#include "engine/meta/TypeRegistry.h"
#include "game/core/PrefsData.h"
#include "game/player/CrosshairRows.h"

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
    CrosshairRows::Add(CrosshairRows::Carrying<Bird>(600, "Bird", [](Bird&, ControlCrosshair&) {
        if (Bird::instance) {
            Bird::instance->IsPickUp();
        }
    }));
    CrosshairRows::AddPickUp(NameItem::egges, [](GameObject&, ControlCrosshair&) {
        const int chapter = PrefsData::Chapter();
        if (chapter == 2 && CageBird::instance) {
            CageBird::instance->AddEgg();
        } else if (chapter == 1 && Bird::instance) {
            Bird::instance->AddNumberEgges();
        }
    });
}

}  // namespace tollip::game
