#include "game/world/Valves.h"

#include "engine/meta/TypeRegistry.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {

void Valve::Turn() {
    if (opened()) {
        return;
    }
    _turns += 1;
    // Required, so the content checker reports a valve without one; a live one is not checked.
    if (wheel) {
        wheel->Rotate(Vec3(0.0f, kQuarterTurn, 0.0f), Transform::Space::kSelf);
    }
    PlayPickItem();
    if (opened()) {
        onOpened.Invoke();
    }
}

void RegisterValves() {
    TypeRegistry::Register<Valve>("Valve", [](auto& type) {
        type.Field("wheel", &Valve::wheel, kRequired);
        type.Field("turnsToOpen", &Valve::turnsToOpen);
        type.Field("onOpened", &Valve::onOpened);
        type.Method("Turn", &Valve::Turn);
    });
    CrosshairRows::Add(
        CrosshairRows::Carrying<Valve>(1500, "Valve", [](Valve& valve, ControlCrosshair&) { valve.Turn(); }));
}

}  // namespace tollip::game
