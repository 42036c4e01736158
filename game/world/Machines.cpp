#include "game/world/Machines.h"

#include "engine/meta/TypeRegistry.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
void RegisterMachines() {
    TypeRegistry::Register<Machine>("Machine", [](auto& type) { type.Method("Produce", &Machine::Produce); });
    TypeRegistry::Register<BatteryHolder>(
        "BatteryHolder", [](auto& type) { type.Method("AttachTo", &BatteryHolder::AttachTo); });
    CrosshairRows::Add(CrosshairRows::Carrying<BatteryHolder>(
        900, "BatteryHolder", [](BatteryHolder& holder, ControlCrosshair&) { holder.AttachTo(); }));
    CrosshairRows::Add(
        CrosshairRows::Carrying<Machine>(1300, "Machine", [](Machine& machine, ControlCrosshair&) {
            PlayPickItem();
            machine.Produce();
        }));
}

}  // namespace tollip::game
