/*
 * Turns an aimed press or a bump into an effect on the object concerned. ClickPickUp casts the ray
 * and passes the hit to CheckObject, which tries the table's rows for an aimed use and then
 * collects the object if it is an item, the drone or a toy. Collected items and the drone are
 * reported to the current mission. The item in hand, current_item, feeds back into aiming, because
 * it sets how far the ray reaches.
 */
#include "game/player/ControlCrosshair.h"

#include "engine/anim/Animator.h"
#include "engine/input/Screen.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/DroneBase.h"
#include "game/core/MissionBase.h"
#include "game/core/PrefsData.h"
#include "game/core/Utils.h"
#include "game/player/CrosshairRows.h"
#include "game/player/MainUi.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerCues.h"
#include "game/ui/Toys.h"

namespace tollip::game {
namespace {

// What the player collects counts for the mission they are in, if any.
void ReportToMission(GameObject& object) {
    if (MissionBase::current) {
        MissionBase::current->AddedItem(&object);
    }
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void ControlCrosshair::Awake() {
    instance = Ref<ControlCrosshair>(this);
    SetActive(hammer, false);
    cameraObj = Ref<Camera>(Camera::main());
}

Camera* ControlCrosshair::AimCamera() {
    // The camera may wake after this behaviour in a scene's activation order, so creation may
    // have found another one (the menu's, about to be switched off); look again until the one
    // found is live.
    if (!cameraObj || !cameraObj->isActiveAndEnabled()) {
        cameraObj = Ref<Camera>(Camera::main());
    }
    return cameraObj.get();
}

// A miss, or no camera, leaves `object` null and `point` at zero. Zero can also be a real place,
// so test `object` to tell whether something was hit.
ControlCrosshair::AimHit ControlCrosshair::Raycast() {
    AimHit result;
    const Camera* camera = AimCamera();
    if (camera == nullptr) {
        return result;
    }
    // The centre is worked out on each call, so it follows a change of screen size: 1920 by 1080
    // gives (960, 540).
    const Ray ray = camera->ScreenPointToRay(
        Vec2(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f));
    const float range = current_item == ItemHand::joystick ? kRemoteAimRange : kAimRange;
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, range, layerMaskDectect.value) && hit.transform != nullptr) {
        result.point = hit.point;
        result.object = &hit.transform->gameObject();
    }
    return result;
}

void ControlCrosshair::ClickPickUp() {
    const AimHit hit = Raycast();
    CheckObject(hit.object, true);
    // Checked after the use, so the press that picks up the hammer also swings it. The swing plays
    // on a miss too.
    if (current_item == ItemHand::hammer) {
        HammerAnim();
    }
}

// `fromBtnPick` is true for an aimed use and false for a bump, which skips the table and can only
// collect.
void ControlCrosshair::CheckObject(GameObject* ObjectCol, bool fromBtnPick) {
    if (ObjectCol == nullptr) {
        return;
    }
    if (fromBtnPick) {
        for (const CrosshairRow& row : CrosshairRows::Rows()) {
            // A row that returns true ends the search, but not the function: the same object may
            // still be collected below.
            if (row.use(*ObjectCol, *this)) {
                break;
            }
        }
    }
    if (Item* item = ObjectCol->GetComponent<Item>()) {
        CheckItem(*ObjectCol, *item);
        ReportToMission(*ObjectCol);
        PlayPickItem();
        RequestInterstitial(AdsAdapter::where::pick_up_item);
        // An object is collected as one kind only, and being an item comes before being the drone
        // or a toy.
        return;
    }
    if (ObjectCol->GetComponent<DroneBase>() != nullptr) {
        CollectDrone(*ObjectCol);
        return;
    }
    // Toys are not reported to the mission, so one listed in its `needs` would not count through
    // this path.
    if (ObjectCol->CompareTag(Tags::Toy)) {
        PlayPickItem();
        if (Toy* toy = ObjectCol->GetComponent<Toy>()) {
            toy->ShowInforToy();
        }
        ObjectCol->SetActive(false);
    }
}

void ControlCrosshair::CheckItem(GameObject& ObjectCol, Item& item) {
    ObjectCol.SetActive(false);
    item.TouchButtonDown();
    // An item without a pick-up of its own is still hidden, and CheckObject still reports it.
    if (const CrosshairRows::PickUp* pickUp = CrosshairRows::PickUpOf(item.nameItem)) {
        (*pickUp)(ObjectCol, *this);
    }
}

void ControlCrosshair::CollectDrone(GameObject& object) {
    DroneBase* drone = DroneBase::instance.get();
    // isPickedup keeps the pick-up event, the saved flag and the mission report from running twice
    // for one drone.
    if (drone == nullptr || drone->isPickedup) {
        return;
    }
    PlayPickItem();
    PrefsData::PickDrone(true);
    drone->onPickUp.Invoke();
    drone->isPickedup = true;
    drone->gameObject().SetActive(false);
    SwitchItem(ItemHand::drone);
    if (MainUi::instance) {
        MainUi::instance->PickupDrone();
    }
    // Reports the object that was touched, not the drone instance, so that is the one the mission
    // must list.
    ReportToMission(object);
}

// At most one of the three models shows afterwards. A value without a model, such as `none`, hides
// them all.
void ControlCrosshair::SwitchItem(ItemHand item) {
    current_item = item;
    SetActive(modelJoyStick, item == ItemHand::joystick);
    SetActive(droneObj, item == ItemHand::drone);
    SetActive(hammer, item == ItemHand::hammer);
    if (item == ItemHand::joystick && rmove_wave) {
        rmove_wave->Play("remote_wave");
    }
}

// Changes the model only: current_item stays, and with it the aiming range.
void ControlCrosshair::SetModelJoyStick(bool Res) {
    SetActive(modelJoyStick, Res);
}

void ControlCrosshair::HammerAnim() {
    if (!hammer) {
        return;
    }
    if (auto* animator = hammer->GetComponentInChildren<Animator>(true)) {
        animator->Play("Hammer");
    }
}

void RegisterControlCrosshair() {
    TypeRegistry::Register<ControlCrosshair>("ControlCrosshair", [](auto& type) {
        type.Field("modelJoyStick", &ControlCrosshair::modelJoyStick);
        type.Field("hammer", &ControlCrosshair::hammer);
        type.Field("droneObj", &ControlCrosshair::droneObj);
        type.Field("layerMaskDectect", &ControlCrosshair::layerMaskDectect);
        type.Field("rmove_wave", &ControlCrosshair::rmove_wave);
        type.Method("ClickPickUp", &ControlCrosshair::ClickPickUp);
        type.Method("SwitchItem", &ControlCrosshair::SwitchItem);
        type.Method("SetModelJoyStick", &ControlCrosshair::SetModelJoyStick);
        type.Method("HammerAnim", &ControlCrosshair::HammerAnim);
    });
    // Pick-ups are keyed by the item's nameItem, and CheckItem finds them only once this
    // registration has run. The remote's leaves current_item alone and hands over to the player
    // controller.
    CrosshairRows::AddPickUp(NameItem::joystick, [](GameObject&, ControlCrosshair&) {
        if (MainUi::instance) {
            MainUi::instance->ActivePickup(true);
        }
        PrefsData::PickRemote();
        if (PlayerController::instance) {
            PlayerController::instance->ActiveJoyStick();
        }
    });
    // The hammer, unlike the remote, is put in hand right here.
    CrosshairRows::AddPickUp(NameItem::hammer, [](GameObject&, ControlCrosshair& crosshair) {
        PrefsData::PickHammer();
        crosshair.SwitchItem(ItemHand::hammer);
    });
}

}  // namespace tollip::game
