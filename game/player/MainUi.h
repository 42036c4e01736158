#pragma once
// MainUi: the in-game control layer over the first-person view: the crosshair, and the buttons
// that jump, use what the crosshair points at, call and steer the drone, switch the hand item,
// and open the crafting help. The virtual joystick beside them is read by PlayerMovement.
//
// Which buttons show is rebuilt on every attempt from the saved flags "has_remote" and
// "has_drone" (first frame), then changed by pick-ups and by the drone. The jump fires as soon as
// a finger lands on or slides onto its button, not on release.
//
// The switch button cycles remote, drone, hammer, remote, over owned items only; with the drone
// in hand and no hammer owned it does nothing.

#include "engine/core/Component.h"
#include "game/core/PlayerBase.h"

namespace tollip {
class Animator;
}

namespace tollip::game {

class ButtonEffectLogic;
class HintDrone;

class MainUi : public HudBase {
  public:
    static inline Ref<MainUi> instance;

    // The steer button shows this long (real time) after the drone is called, so the press that
    // called it cannot also steer it.
    static constexpr float kControlDroneDelay = 0.1f;

    Ref<GameObject> center;
    Ref<ButtonEffectLogic> pickUpBtn;
    Ref<ButtonEffectLogic> jumpBtn;
    Ref<ButtonEffectLogic> controlDrone;
    Ref<ButtonEffectLogic> callDrone;
    Ref<ButtonEffectLogic> btnSwitch;
    Ref<HintDrone> hintDrone;
    Ref<ButtonEffectLogic> questionBtn;
    Ref<GameObject> hintCraft;

    void Awake() override;
    void Start() override;

    void CheckDrone() override;
    void ActivePickup(bool active);
    void ActiveSwitch(bool active);
    // Shows or hides the "?" button of the crafting help: hidden until a mission with a crafting
    // machine shows it (an authored event of that mission), so it never explains what is not there.
    void ActiveQuestion(bool active);
    void PickupDrone();
    void CompleteDrone();
    // Ends an attention animation: the animator off, `t` back to unit scale, and the image on its
    // first child opaque white.
    void DisAni(Animator* anim, Transform* t);

    void ClickJumpBtn();
    void PlayerPickUp();
    void ClickToCallDrone();
    void ClickToMoveDrone();
    void ClickSwitch();
    void HintCraft();

  private:
    Ref<Animator> _animatorCallDrone;
    Ref<Animator> _animatorControlDrone;
};

}  // namespace tollip::game
