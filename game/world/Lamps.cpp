/*
 * Lights a row of lamps in turn and puts it out in reverse, one button press for each direction. A
 * press flips the controller's flag and starts a coroutine that walks its own copy of the list,
 * one step per lamp. Lamps may share a glowing material that lighting brightens, so a static list
 * remembers its starting glow and waking lamps restore it.
 */
#include "game/world/Lamps.h"

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "game/core/ButtonState.h"
#include "game/world/Buttons.h"

namespace tollip::game {
namespace {

// The glow each material was made with, as the first lamp to wake found it.
struct MadeGlow {
    std::weak_ptr<Material> material;
    Color emission;
};

// The first call for a material records its present emission; later calls write that value back.
// The first call must therefore come before any lamp has brightened the material.
void GiveBackMadeGlow(const MaterialRef& material) {
    static std::vector<MadeGlow> made;
    // The list lasts as long as the program but holds weak pointers, so it keeps no material
    // alive. Entries whose material is gone are dropped here.
    std::erase_if(made, [](const MadeGlow& entry) { return entry.material.expired(); });
    for (const MadeGlow& entry : made) {
        if (entry.material.lock() == material) {
            material->SetColor(material_property::kEmissionColor, entry.emission);
            return;
        }
    }
    made.push_back({material, material->emissionColor()});
}

}  // namespace

void Lamp::Awake() {
    if (lights) {
        lights->SetActive(false);
    }
    if (on) {
        GiveBackMadeGlow(on);
    }
}

void Lamp::LightOn() {
    if (lights) {
        lights->SetActive(true);
    }
    if (on) {
        on->SetColor(material_property::kEmissionColor, Color{kGlow, kGlow, kGlow, 1.0f});
    }
}

void Lamp::LightOff() {
    if (lights) {
        lights->SetActive(false);
    }
}

void LampController::TouchButtonDown() {
    _isOn = !_isOn;
    if (_isOn) {
        StartCoroutine(TurnOnLight());
        return;
    }
    if (buttonDownControl) {
        buttonDownControl->SetState(ButtonColor::green);
    }
    StartCoroutine(TurnOfLight());
}

void LampController::AddLamp() {
    lamps.clear();
    for (Transform* child : transform().children()) {
        if (auto* lamp = child->gameObject().GetComponent<Lamp>()) {
            lamps.emplace_back(lamp);
        }
    }
}

Coroutine LampController::TurnOnLight() {
    // A copy: the list may be rebuilt by AddLamp while the row lights.
    const std::vector<Ref<Lamp>> row = lamps;
    // The wait follows the lamp, so three lamps light at 0, 1 and 2 seconds and the loop ends at
    // 3. An empty entry still takes its second.
    for (const Ref<Lamp>& lamp : row) {
        if (lamp) {
            lamp->LightOn();
        }
        co_await WaitForSeconds(kStepSeconds);
    }
    if (buttonDownControl) {
        buttonDownControl->SetState(ButtonColor::blue);
    }
}

Coroutine LampController::TurnOfLight() {
    const std::vector<Ref<Lamp>> row = lamps;
    // The test reads i before lowering it, so the unsigned index ends at 0 without wrapping. Of
    // three lamps, index 2 goes out at 1 second, index 1 at 2 and index 0 at 3.
    for (size_t i = row.size(); i-- > 0;) {
        co_await WaitForSeconds(kStepSeconds);
        if (row[i]) {
            row[i]->LightOff();
        }
        if (i + 1 == row.size() && buttonDownControl) {
            buttonDownControl->SetState(ButtonColor::blue);
        }
    }
}

void RegisterLamps() {
    TypeRegistry::Register<Lamp>("Lamp", [](auto& type) {
        type.Field("lights", &Lamp::lights, kRequired);
        type.Field("on", &Lamp::on);
        type.Method("LightOn", &Lamp::LightOn);
        type.Method("LightOff", &Lamp::LightOff);
    });
    TypeRegistry::Register<LampController>("LampController", [](auto& type) {
        type.Field("lamps", &LampController::lamps);
        type.Field("buttonDownControl", &LampController::buttonDownControl, kRequired);
        type.Method("TouchButtonDown", &LampController::TouchButtonDown);
        type.Method("AddLamp", &LampController::AddLamp);
    });
}

}  // namespace tollip::game
