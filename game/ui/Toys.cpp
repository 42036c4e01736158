#include "game/ui/Toys.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void RegisterToys() {
    TypeRegistry::Register<Toy>("Toy", [](auto& type) {
        type.Field("idToy", &Toy::idToy);
        type.Method("ShowInforToy", &Toy::ShowInforToy);
    });
    TypeRegistry::Register<SupportToys, BasePopup>(
        "SupportToys", [](auto& type) { type.Field("idToy", &SupportToys::idToy); });
}

}  // namespace tollip::game
