#include "game/world/PowerLines.h"

#include "engine/meta/TypeRegistry.h"
#include "game/core/Utils.h"
#include "game/player/ControlCrosshair.h"
#include "game/player/CrosshairRows.h"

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
    CrosshairRows::Add({1000, "Plug", [](GameObject& object, ControlCrosshair& crosshair) {
                            if (!object.CompareTag(Tags::Plug) || crosshair.electricLine) {
                                return false;
                            }
                            if (const Transform* parent = object.transform().parent()) {
                                if (auto* line = parent->gameObject().GetComponent<ElectricLine>()) {
                                    line->HoldPlug(true);
                                }
                            }
                            return true;
                        }});
    CrosshairRows::Add({1100, "SocketElectric", [](GameObject& object, ControlCrosshair& crosshair) {
                            auto* socket = object.GetComponent<SocketElectric>();
                            if (socket == nullptr || !crosshair.electricLine) {
                                return false;
                            }
                            if (!socket->pluggedIn) {
                                socket->PlugElectric(crosshair.electricLine.get());
                            }
                            return true;
                        }});
}

}  // namespace tollip::game
