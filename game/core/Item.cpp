/*
 * Forwards the Down command to the item's authored events and registers the collectable types with
 * their enums.
 */
#include "game/core/Item.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void Item::TouchButtonDown() {
    OnPickUp.Invoke();
}

void RegisterItem() {
    TypeRegistry::RegisterEnum<NameItem>("NameItem");
    TypeRegistry::RegisterEnum<ItemHand>("ItemHand");
    TypeRegistry::Register<Item>("Item", [](auto& type) {
        type.Field("nameItem", &Item::nameItem);
        type.Field("OnPickUp", &Item::OnPickUp);
        type.Method("TouchButtonDown", &Item::TouchButtonDown);
    });
    // Use has an empty body but is described, so it can be found by name like other methods.
    TypeRegistry::Register<Euipment>("Euipment", [](auto& type) { type.Method("Use", &Euipment::Use); });
}

}  // namespace tollip::game
