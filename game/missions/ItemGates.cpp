/*
 * Runs the doors that open for a price in toys, and the on-screen label that marks a gate. Using a
 * gate through the crosshair row leads to CheckOpenDoor, which either spends the toys and fires
 * onOpen or brings up the offer of a toy. The toy amounts live in the saved preferences, so the
 * gate reads them afresh each time, and other screens refresh its counter through
 * ItemGateBase::refreshCurrent. The label is placed separately, every frame, from the camera's
 * view of its anchor.
 */
#include "game/missions/ItemGates.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/PrefsData.h"
#include "game/core/Utils.h"
#include "game/player/CrosshairRows.h"
#include "game/ui/CanvasController.h"
#include "game/ui/ToyManager.h"
#include "game/ui/Toys.h"

namespace tollip::game {
// `sumToys` is the highest toy id, not a total. The sum saturates, because an overflow to a
// negative number would make a rich player look too poor to pass.
int DoorNeedItem::HeldToys() const {
    int held = 0;
    for (int id = 1; id <= sumToys; ++id) {
        held = AddSaturating(held, PrefsData::GetAmountToys(id));
    }
    return held;
}

// Uses the same limit as CheckFullItem, so green means the gate will open: with 5 needed, "4/5" is
// red and "5/5" green.
void DoorNeedItem::UpdateCount() {
    if (!txtQuantity) {
        return;
    }
    const int held = HeldToys();
    txtQuantity->text = std::to_string(held) + "/" + std::to_string(toysQuantity);
    txtQuantity->color = held < toysQuantity ? Color::Red() : Color::Green();
}

void DoorNeedItem::Start() {
    if (CanvasController::instance) {
        _supportToys = CanvasController::instance->supportToys;
    }
    UpdateCount();
}

// More than a question: when toys are short it also picks a random toy and opens the offer panel.
// Call it only where that panel may appear; without a panel it simply returns false.
bool DoorNeedItem::CheckFullItem() {
    if (HeldToys() >= toysQuantity) {
        return true;
    }
    if (_supportToys) {
        // Toy 10 is never offered.
        _supportToys->idToy = Random::Range(1, 10);
        _supportToys->Show();
    }
    return false;
}

void DoorNeedItem::CheckOpenDoor() {
    if (!CheckFullItem()) {
        Log::Info("you need more item", this);
        return;
    }
    // Spends toys in id order until the price is met. With 5 needed and 3 and 4 held of toys 1 and
    // 2, `remaining` goes 5, 2, -2: toy 1 is left with 0, toy 2 with the surplus 2, and later ids
    // are untouched.
    int remaining = toysQuantity;
    for (int id = 1; id <= sumToys && remaining > 0; ++id) {
        remaining -= PrefsData::GetAmountToys(id);
        const int amount = remaining < 0 ? -remaining : 0;
        PrefsData::SetAmountToys(id, amount);
        // The collection screen is told each new amount alongside the save, so the two agree.
        if (ToyManager::instance) {
            ToyManager::instance->UpdateCountToys(id, amount);
        }
    }
    Log::Info("Open Door", this);
    // The toys are already spent and the gate's collider and counter switched off when onOpen
    // runs, so its listeners see the finished state.
    if (auto* collider = GetComponent<Collider>()) {
        collider->SetEnabled(false);
    }
    if (canvas) {
        canvas->SetActive(false);
    }
    onOpen.Invoke();
}

// Makes this the gate that refreshCurrent updates; the latest caller replaces the one before. The
// counter is refreshed at once, as amounts may have changed while another gate was current.
void DoorNeedItem::SetInstance() {
    current = Ref<DoorNeedItem>(this);
    UpdateCount();
}

// Works in LateUpdate, which by convention follows Update, so the label is placed by the camera's
// position for this frame.
void GateCounter::LateUpdate() {
    if (!anchor || !label) {
        return;
    }
    const Camera* camera = Camera::main();
    const Canvas* canvas = GetComponent<Canvas>();
    if (camera == nullptr || canvas == nullptr) {
        return;
    }
    const Vec3 point = anchor->position();
    const Vec3 screen = camera->WorldToScreenPoint(point);
    // A point behind the camera has a negative depth and must not be drawn. The two cheap depth
    // tests come first, so the ray is cast only for an anchor in range.
    const bool visible =
        screen.z > 0.0f && screen.z < maxDistance && Visible(camera->transform().position(), point);
    if (label->gameObject().activeSelf() != visible) {
        label->gameObject().SetActive(visible);
    }
    if (visible) {
        // Turns screen pixels into canvas units: at a scale factor of 2, pixel (960, 540) becomes
        // (480, 270).
        label->anchoredPosition = Vec2(screen.x, screen.y) / canvas->scaleFactor();
    }
}

bool GateCounter::Visible(const Vec3& eye, const Vec3& point) const {
    const Vec3 toPoint = point - eye;
    const float distance = glm::length(toPoint);
    // The last few centimetres are the gate's own face.
    constexpr float kFace = 0.3f;
    // Also protects the lines below: past this point the distance is above 0.3, so the division is
    // never by zero and the ray has a positive length. From 5 m away the ray stops at 4.7 m.
    if (distance <= kFace) {
        return true;
    }
    RaycastHit hit;
    return !Physics::Raycast(eye, toPoint / distance, hit, distance - kFace, Physics::kDefaultRaycastLayers,
                             false);
}

void RegisterItemGates() {
    // Screens that add toys sit below the missions; they refresh the gate through its base.
    ItemGateBase::refreshCurrent = [] {
        if (DoorNeedItem::current) {
            DoorNeedItem::current->UpdateCount();
        }
    };
    TypeRegistry::RegisterStruct<DoorItem>("DoorItem", [](auto& type) {
        type.Field("idItem", &DoorItem::idItem);
        type.Field("countItem", &DoorItem::countItem);
    });
    TypeRegistry::Register<DoorNeedItem, ItemGateBase>("DoorNeedItem", [](auto& type) {
        type.Field("sumToys", &DoorNeedItem::sumToys);
        type.Field("txtQuantity", &DoorNeedItem::txtQuantity);
        type.Field("toysQuantity", &DoorNeedItem::toysQuantity);
        type.Field("canvas", &DoorNeedItem::canvas);
        type.Field("onOpen", &DoorNeedItem::onOpen);
        type.Method("CheckFullItem", &DoorNeedItem::CheckFullItem);
        type.Method("UpdateCount", &DoorNeedItem::UpdateCount);
        type.Method("SetInstance", &DoorNeedItem::SetInstance);
        type.Method("CheckOpenDoor", &DoorNeedItem::CheckOpenDoor);
    });
    TypeRegistry::Register<GateCounter>("GateCounter", [](auto& type) {
        type.Field("anchor", &GateCounter::anchor, kRequired);
        type.Field("label", &GateCounter::label, kRequired);
        type.Field("maxDistance", &GateCounter::maxDistance);
    });
    // The tag on the object aimed at decides whether this row takes it; the gate itself may sit on
    // a parent. The sound plays even if the player then turns out to be short of toys.
    CrosshairRows::Add({1200, "DoorNeedItem", [](GameObject& object, ControlCrosshair&) {
                            if (!object.CompareTag(Tags::DoorNeedItem)) {
                                return false;
                            }
                            PlayPickItem();
                            if (auto* gate = object.GetComponentInParent<DoorNeedItem>()) {
                                gate->CheckOpenDoor();
                            }
                            return true;
                        }});
}

}  // namespace tollip::game
