/*
 * Turns button presses into calls on the crosshair, the player's movement and the drone, and shows
 * or hides buttons to match. Awake wires the clicks and caches the two drone buttons' animators,
 * then Start sets the first visibility from the saved flags. Button visibility and animator state
 * double as memory: ClickSwitch reads whether the call button is shown, and an enabled animator
 * marks a drone lesson step still to be finished. PickupDrone arms those animators, and
 * ClickToCallDrone and ClickToMoveDrone disarm them as they advance HintDrone.
 */
#include "game/player/MainUi.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/core/DroneBase.h"
#include "game/core/GamePlay.h"
#include "game/core/PrefsData.h"
#include "game/core/Utils.h"
#include "game/player/ControlCrosshair.h"
#include "game/player/HintDrone.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {
namespace {

// An unset reference is skipped, so a layout may leave out any element. A GameObject is switched
// directly, while a component is switched through the object that owns it, which the compile-time
// branch selects.
template <class T>
void Show(const Ref<T>& element, bool shown) {
    if (!element) {
        return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        element->SetActive(shown);
    } else {
        element->gameObject().SetActive(shown);
    }
}

// Reads the button's own active flag, so a hidden parent does not change the answer; an unset
// button counts as not shown.
bool Shown(const Ref<ButtonEffectLogic>& button) {
    return button && button->gameObject().activeSelf();
}

void SetLevelDroneActive(bool active) {
    if (GamePlay::Instace && GamePlay::Instace->drone) {
        GamePlay::Instace->drone->gameObject().SetActive(active);
    }
}

// Looks at the whole hierarchy, so a drone under an inactive parent counts as not out even when
// its own flag is set.
bool LevelDroneOut() {
    return GamePlay::Instace && GamePlay::Instace->drone &&
           GamePlay::Instace->drone->gameObject().activeInHierarchy();
}

void ReturnControllerDrone() {
    // The mission controller publishes its drone as the instance when it wakes.
    if (DroneBase* drone = DroneBase::instance.get()) {
        drone->ReturnDrone();
    }
}

ControlCrosshair* Crosshair() {
    return ControlCrosshair::instance.get();
}

Ref<Animator> AnimatorOf(const Ref<ButtonEffectLogic>& button) {
    return button ? Ref<Animator>(button->GetComponent<Animator>()) : Ref<Animator>();
}

}  // namespace

void MainUi::Awake() {
    instance = Ref<MainUi>(this);
    hud = Ref<HudBase>(this);
    // The listeners capture this reference rather than a bare pointer and test it on every click,
    // so a button that outlives the HUD does nothing instead of calling into a destroyed object.
    const Ref<MainUi> self(this);
    auto bind = [&self](const Ref<ButtonEffectLogic>& button, void (MainUi::*handler)()) {
        if (button) {
            button->onClick.AddListener([self, handler] {
                if (self) {
                    (self.get()->*handler)();
                }
            });
        }
    };
    if (jumpBtn) {
        jumpBtn->onEnter.AddListener([self] {
            if (self) {
                self->ClickJumpBtn();
            }
        });
    }
    bind(pickUpBtn, &MainUi::PlayerPickUp);
    bind(callDrone, &MainUi::ClickToCallDrone);
    bind(controlDrone, &MainUi::ClickToMoveDrone);
    bind(btnSwitch, &MainUi::ClickSwitch);
    bind(questionBtn, &MainUi::HintCraft);
    _animatorCallDrone = AnimatorOf(callDrone);
    _animatorControlDrone = AnimatorOf(controlDrone);
}

void MainUi::Start() {
    // Runs before the remote check, which only ever shows elements. With the remote saved but no
    // drone, the steer button is hidden here and the crosshair and use button are then shown
    // below.
    CheckDrone();
    if (PrefsData::HasRemote()) {
        Show(center, true);
        Show(pickUpBtn, true);
    }
}

void MainUi::CheckDrone() {
    // Only the branch without a drone touches the steer button; with a drone owned it keeps the
    // state it already had.
    if (!PrefsData::HasDrone()) {
        Show(controlDrone, false);
        return;
    }
    Show(center, true);
    Show(pickUpBtn, true);
    Show(btnSwitch, true);
    Show(callDrone, true);
}

void MainUi::ActivePickup(bool active) {
    Show(center, active);
    Show(pickUpBtn, active);
}

void MainUi::ActiveSwitch(bool active) {
    Show(btnSwitch, active);
}

void MainUi::ActiveQuestion(bool active) {
    Show(questionBtn, active);
}

void MainUi::PickupDrone() {
    Show(center, false);
    Show(pickUpBtn, false);
    Show(callDrone, true);
    // Enabling both animators arms the two lesson steps. Each stays armed until its button's click
    // handler passes the animator to DisAni, so picking up a drone again replays the lesson.
    if (_animatorCallDrone) {
        _animatorCallDrone->SetEnabled(true);
    }
    if (_animatorControlDrone) {
        _animatorControlDrone->SetEnabled(true);
    }
    Show(controlDrone, false);
    // The picked-up drone leaves the level here, which also makes LevelDroneOut false for the next
    // press of the switch button.
    SetLevelDroneActive(false);
    if (hintDrone) {
        hintDrone->HintRemote();
    }
    Show(btnSwitch, true);
}

void MainUi::CompleteDrone() {
    Show(pickUpBtn, true);
    Show(center, true);
    Show(callDrone, true);
    Show(controlDrone, false);
    SetLevelDroneActive(false);
}

void MainUi::DisAni(Animator* anim, Transform* t) {
    if (anim != nullptr) {
        // The animator stops first because it could otherwise write its animated scale and colour
        // over the values restored below. Both arguments may be null, and each is handled on its
        // own.
        anim->SetEnabled(false);
    }
    if (t == nullptr) {
        return;
    }
    t->SetLocalScale(Vec3(1.0f));
    if (t->childCount() > 0) {
        if (auto* image = t->GetChild(0)->gameObject().GetComponent<Image>()) {
            image->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
        }
    }
}

void MainUi::ClickJumpBtn() {
    if (PlayerController::instance && PlayerController::instance->playerMovement) {
        PlayerController::instance->playerMovement->Jump();
    }
}

void MainUi::PlayerPickUp() {
    if (ControlCrosshair* crosshair = Crosshair()) {
        crosshair->ClickPickUp();
    }
}

void MainUi::HintCraft() {
    if (!hintCraft) {
        return;
    }
    // The popup is looked up on each press, and an object without one leaves the button without
    // effect.
    if (auto* popup = hintCraft->GetComponent<BasePopup>()) {
        popup->Show();
    }
}

void MainUi::ClickToCallDrone() {
    Show(center, true);
    Show(pickUpBtn, false);
    if (DroneBase::instance) {
        DroneBase::instance->CallDroneFrontPlayer();
    }
    // An enabled animator means the call step is still pending. DisAni switches it off, so later
    // calls skip the hint until PickupDrone arms it again.
    if (_animatorCallDrone && _animatorCallDrone->enabled()) {
        DisAni(_animatorCallDrone.get(), callDrone ? &callDrone->transform() : nullptr);
        if (hintDrone) {
            hintDrone->HintUse();
        }
    }
    // Hiding the call button also tells ClickSwitch that the drone is away: it hands over the
    // drone only while this button is shown.
    Show(callDrone, false);
    if (ControlCrosshair* crosshair = Crosshair()) {
        crosshair->SwitchItem(ItemHand::joystick);
    }
    // A drone put back within the delay has nothing left to steer.
    const Ref<ButtonEffectLogic> steer = controlDrone;
    // The callback holds its own reference to the steer button and nothing of this object, so it
    // can run after the HUD is gone. It checks the drone when it fires, not when it is queued: a
    // drone that exists but is not working keeps the button hidden, while having no drone instance
    // at all still shows it.
    DelayedCall(
        kControlDroneDelay,
        [steer] {
            if (!DroneBase::instance || DroneBase::instance->isWorking) {
                Show(steer, true);
            }
        },
        true);
}

void MainUi::ClickToMoveDrone() {
    ControlCrosshair* crosshair = Crosshair();
    if (crosshair == nullptr) {
        return;
    }
    if (crosshair->current_item != ItemHand::joystick) {
        crosshair->SwitchItem(ItemHand::joystick);
    }
    // The steering step completes before the aim is tested, so a press aimed at the ground still
    // ends the lesson although the drone is not sent anywhere.
    if (_animatorControlDrone && _animatorControlDrone->enabled()) {
        DisAni(_animatorControlDrone.get(), controlDrone ? &controlDrone->transform() : nullptr);
        if (hintDrone) {
            hintDrone->End();
        }
    }
    const ControlCrosshair::AimHit hit = crosshair->Raycast();
    // The floor is no place to send the drone; the sky (no hit) sends it to the world origin.
    if (hit.object != nullptr && hit.object->CompareTag(Tags::Ground)) {
        return;
    }
    if (DroneBase::instance) {
        DroneBase::instance->SetUp(hit.point);
    }
}

void MainUi::ClickSwitch() {
    ControlCrosshair* crosshair = Crosshair();
    if (crosshair == nullptr) {
        return;
    }
    const ItemHand hand = crosshair->current_item;
    // Empty hands and the hammer both lead to the remote. With the remote held and the level's
    // drone out, the first press only brings the drone back and shows the call button, and the
    // hand stays on the remote; the next press can then pass the test below and take the drone.
    if (hand == ItemHand::none || hand == ItemHand::hammer ||
        (hand == ItemHand::joystick && LevelDroneOut())) {
        ReturnControllerDrone();
        Show(callDrone, true);
        crosshair->SwitchItem(ItemHand::joystick);
        return;
    }
    // Reached with the remote in hand only when the level's drone is not out. If no drone is owned
    // or the call button is hidden, the press falls through to the hammer.
    if (hand == ItemHand::joystick && PrefsData::HasDrone() && Shown(callDrone)) {
        crosshair->SwitchItem(ItemHand::drone);
        return;
    }
    // Covers the drone in hand and the remote with no drone to take. The call button is hidden
    // with the hammer out, and the first branch shows it again on the way back to the remote.
    if (PrefsData::HasHammer()) {
        crosshair->SwitchItem(ItemHand::hammer);
        ReturnControllerDrone();
        Show(callDrone, false);
    }
}

void RegisterMainUi() {
    // The strings are the names by which fields and methods are found at run time, so renaming one
    // breaks whatever refers to it, even though the C++ still compiles.
    TypeRegistry::Register<MainUi, HudBase>("MainUi", [](auto& type) {
        type.Field("center", &MainUi::center);
        type.Field("pickUpBtn", &MainUi::pickUpBtn);
        type.Field("jumpBtn", &MainUi::jumpBtn);
        type.Field("controlDrone", &MainUi::controlDrone);
        type.Field("callDrone", &MainUi::callDrone);
        type.Field("btnSwitch", &MainUi::btnSwitch);
        type.Field("hintDrone", &MainUi::hintDrone);
        type.Field("questionBtn", &MainUi::questionBtn);
        type.Field("hintCraft", &MainUi::hintCraft);
        type.Method("CheckDrone", &MainUi::CheckDrone);
        type.Method("ActivePickup", &MainUi::ActivePickup);
        type.Method("ActiveSwitch", &MainUi::ActiveSwitch);
        type.Method("ActiveQuestion", &MainUi::ActiveQuestion);
        type.Method("PickupDrone", &MainUi::PickupDrone);
        type.Method("CompleteDrone", &MainUi::CompleteDrone);
        type.Method("ClickJumpBtn", &MainUi::ClickJumpBtn);
        type.Method("PlayerPickUp", &MainUi::PlayerPickUp);
        type.Method("ClickToCallDrone", &MainUi::ClickToCallDrone);
        type.Method("ClickToMoveDrone", &MainUi::ClickToMoveDrone);
        type.Method("ClickSwitch", &MainUi::ClickSwitch);
        type.Method("HintCraft", &MainUi::HintCraft);
    });
}

}  // namespace tollip::game
