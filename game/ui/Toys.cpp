#include "game/ui/Toys.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<Toy>("Toy", [](auto& type) {
    type.Field("idToy", &Toy::idToy);
    type.Method("ShowInforToy", &Toy::ShowInforToy);
});
}  // namespace
}  // namespace tollip::game
