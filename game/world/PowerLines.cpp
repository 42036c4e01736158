#include "game/world/PowerLines.h"

#include "engine/meta/TypeRegistry.h"
#include "game/player/ControlCrosshair.h"

namespace tollip::game {
void ElectricLine::HoldPlug(bool) {
    if (isPlugIn) {
        return;
    }
    if (ControlCrosshair::instance) {
        ControlCrosshair::instance->electricLine = Ref<ElectricLine>(this);
    }
}

void ElectricLine::SetPlugIn(Transform*) {
    isPlugIn = true;
}

void SocketElectric::PlugElectric(ElectricLine* plug) {
    if (pluggedIn || plug == nullptr) {
        return;
    }
    if (ControlCrosshair::instance) {
        ControlCrosshair::instance->electricLine.reset();
    }
    pluggedIn = true;
    plug->SetPlugIn(plugInit.get());
}

void RegisterPowerLines() {
    TypeRegistry::Register<ElectricLine>(
        "ElectricLine", [](auto& type) { type.Method("HoldPlug", &ElectricLine::HoldPlug); });
    TypeRegistry::Register<SocketElectric>(
        "SocketElectric", [](auto& type) { type.Field("plugInit", &SocketElectric::plugInit); });
}

}  // namespace tollip::game
