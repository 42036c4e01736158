#include "game/player/ControlCrosshair.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/GamePlay.h"
#include "game/core/PrefsData.h"
#include "game/core/Utils.h"
#include "game/enemies/Birds.h"
#include "game/missions/DoorNeedItem.h"
#include "game/missions/Hints.h"
#include "game/missions/Mission.h"
#include "game/player/MainUi.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerCues.h"
#include "game/puzzles/ColorPuzzle.h"
#include "game/puzzles/HolePuzzle.h"
#include "game/puzzles/RandomPuzzle.h"
#include "game/ui/Toys.h"
#include "game/world/Breakables.h"
#include "game/world/Buttons.h"
#include "game/world/Doors.h"
#include "game/world/Drone.h"
#include "game/world/Machines.h"
#include "game/world/PowerLines.h"

namespace tollip::game {
namespace {

void PlayPickItem() {
    PlayCue(&SoundControl::pick_item, 0.5f);
}

// What the player collects counts for the mission they are in, if any.
void ReportToMission(GameObject& object) {
    if (Mission::current) {
        Mission::current->AddedItem(&object);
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

ControlCrosshair::AimHit ControlCrosshair::Raycast() {
    AimHit result;
    const Camera* camera = AimCamera();
    if (camera == nullptr) {
        return result;
    }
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
    if (current_item == ItemHand::hammer) {
        HammerAnim();
    }
}

void ControlCrosshair::CheckObject(GameObject* ObjectCol, bool fromBtnPick) {
    if (ObjectCol == nullptr) {
        return;
    }
    if (fromBtnPick) {
        UseAimed(*ObjectCol);
    }
    if (Item* item = ObjectCol->GetComponent<Item>()) {
        CheckItem(*ObjectCol, *item);
        ReportToMission(*ObjectCol);
        PlayPickItem();
        RequestInterstitial(AdsAdapter::where::pick_up_item);
        return;
    }
    if (ObjectCol->GetComponent<Drone>() != nullptr) {
        CollectDrone(*ObjectCol);
        return;
    }
    if (ObjectCol->CompareTag(Tags::Toy)) {
        PlayPickItem();
        if (Toy* toy = ObjectCol->GetComponent<Toy>()) {
            toy->ShowInforToy();
        }
        ObjectCol->SetActive(false);
    }
}

bool ControlCrosshair::UseAimed(GameObject& object) {
    if (auto* button = object.GetComponent<ButtonDown>()) {
        button->IsPickUp();
        return true;
    }
    if (auto* button = object.GetComponent<ButtonDown2>()) {
        button->IsPickUp();
        return true;
    }
    if (object.CompareTag(Tags::puzzle)) {
        PlayPickItem();
        if (auto* puzzle = object.GetComponent<HolePuzzle>(); puzzle != nullptr && puzzle->ui) {
            puzzle->ui->Show();
        }
        return true;
    }
    if (object.CompareTag(Tags::Plenty) && current_item == ItemHand::hammer) {
        PlayPickItem();
        if (auto* breakable = object.GetComponent<BreakObject>()) {
            breakable->Broken();
        }
        return true;
    }
    if (auto* tile = object.GetComponent<ImgCharacter>()) {
        tile->SetColor();
        return true;
    }
    if (object.GetComponent<Bird>() != nullptr) {
        if (Bird::instance) {
            Bird::instance->IsPickUp();
        }
        return true;
    }
    if (object.GetComponent<Cabinet>() != nullptr) {
        PlayPickItem();
        return true;
    }
    if (auto* dial = object.GetComponent<RandomPuzzle>()) {
        dial->PlayRandom();
        return true;
    }
    if (auto* holder = object.GetComponent<BatteryHolder>()) {
        holder->AttachTo();
        return true;
    }
    if (object.CompareTag(Tags::Plug) && !electricLine) {
        if (const Transform* parent = object.transform().parent()) {
            if (auto* line = parent->gameObject().GetComponent<ElectricLine>()) {
                line->HoldPlug(true);
            }
        }
        return true;
    }
    if (auto* socket = object.GetComponent<SocketElectric>(); socket != nullptr && electricLine) {
        if (!socket->pluggedIn) {
            socket->PlugElectric(electricLine.get());
        }
        return true;
    }
    if (object.CompareTag(Tags::DoorNeedItem)) {
        PlayPickItem();
        if (auto* gate = object.GetComponentInParent<DoorNeedItem>()) {
            gate->CheckOpenDoor();
        }
        return true;
    }
    if (auto* machine = object.GetComponent<Machine>()) {
        PlayPickItem();
        machine->Produce();
        return true;
    }
    if (auto* hint = object.GetComponent<HintResult>()) {
        Log::Info("a");
        PlayPickItem();
        hint->CheckAds();
        return true;
    }
    return false;
}

void ControlCrosshair::CheckItem(GameObject& ObjectCol, Item& item) {
    ObjectCol.SetActive(false);
    item.TouchButtonDown();
    switch (item.nameItem) {
        case NameItem::card:
            if (const Card* card = ObjectCol.GetComponent<Card>()) {
                if (card->idCard == 0 && GamePlay::Instace && GamePlay::Instace->drone) {
                    GamePlay::Instace->drone->gameObject().SetActive(true);
                }
                listIdCarPlayer.push_back(card->idCard);
            }
            break;
        case NameItem::joystick:
            if (MainUi::instance) {
                MainUi::instance->ActivePickup(true);
            }
            PrefsData::PickRemote();
            if (PlayerController::instance) {
                PlayerController::instance->ActiveJoyStick();
            }
            break;
        case NameItem::egges: {
            const int chapter = PrefsData::Chapter();
            if (chapter == 2 && CageBird::instance) {
                CageBird::instance->AddEgg();
            } else if (chapter == 1 && Bird::instance) {
                Bird::instance->AddNumberEgges();
            }
            break;
        }
        case NameItem::hammer:
            PrefsData::PickHammer();
            SwitchItem(ItemHand::hammer);
            break;
        default:
            break;
    }
}

void ControlCrosshair::CollectDrone(GameObject& object) {
    DroneBase* drone = DroneBase::instance.get();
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
    ReportToMission(object);
}

void ControlCrosshair::SwitchItem(ItemHand item) {
    current_item = item;
    SetActive(modelJoyStick, item == ItemHand::joystick);
    SetActive(droneObj, item == ItemHand::drone);
    SetActive(hammer, item == ItemHand::hammer);
    if (item == ItemHand::joystick && rmove_wave) {
        rmove_wave->Play("remote_wave");
    }
}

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
}

}  // namespace tollip::game
