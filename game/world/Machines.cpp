#include "game/world/Machines.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void RegisterMachines() {
    TypeRegistry::Register<Machine>("Machine", [](auto& type) { type.Method("Produce", &Machine::Produce); });
    TypeRegistry::Register<BatteryHolder>(
        "BatteryHolder", [](auto& type) { type.Method("AttachTo", &BatteryHolder::AttachTo); });
}

}  // namespace tollip::game
