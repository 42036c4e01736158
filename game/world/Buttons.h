#pragma once
// The buttons the level is operated with. Almost every kind forwards an accepted press to a target,
// another scene object whose behaviour takes one of the two touch commands (doors, elevators,
// lamps, machines, cabinets, other buttons). A target without a receiver of the command sent gets
// nothing. Button states are not saved: a loaded scene starts from the authored values.
//
//   ButtonTop       high on a wall or ceiling; only the flying drone presses it
//   ButtonDown      a card slot: the crosshair presses it while the player holds its colour's card
//   ButtonDown2     pressed once by the crosshair; the elevators re-arm it after each ride
//   Switch          a lever of a bank; its SwitchBtnController advances the mission when all are thrown
//   ButtonOnGround  a floor plate that sinks under the player (and, as a target, arms a ButtonTop)
//   ButtonFly       the drone hits it to make the player jump between two TriggerButtonFly zones
//   ButtonCollider  a tappable collider raising an event list
//
// Colours show on one material of the button model, which each button copies for itself so
// recolouring one never recolours another.

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/meta/EventList.h"
#include "engine/render/Material.h"
#include "game/core/ButtonState.h"
#include "game/core/TouchCommands.h"

namespace tollip {
class Animator;
}

namespace tollip::game {

class Mission;

// Shows `colors[index]` on `material`; an index without a colour (or no material) shows nothing.
void ShowColor(const MaterialRef& material, const std::vector<Color>& colors, int index);

class ButtonTop : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    StateButtonTop stateButtonTop = StateButtonTop::StateLock;  // the authored value is the initial state
    Ref<GameObject> objectOfButtonTop;  // told TouchButtonTop when the drone turns it on
    std::vector<Color> colors;          // per state: locked, armed, on
    Ref<GameObject> CentralButtonObj;   // its first material shows the state
    Ref<GameObject> borderObj;          // a rim shown once on; may be empty
    EventList onTurnOn;

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

    // On raises onTurnOn (every time) and shows the rim; any state shows its colour.
    void SetState(StateButtonTop state);
    // The three arm the button.
    void TriggerOn() { SetState(StateButtonTop::StateOff); }
    void TouchButtonTop() override { TriggerOn(); }
    void TouchButtonDown() override { TriggerOn(); }

  private:
    MaterialRef centralButtonMaterial;
};

class ButtonDown : public Behaviour {
  public:
    ButtonColor buttonColor = ButtonColor::blue;  // the authored value is the initial colour
    Ref<GameObject> ObjectOfThisButton;           // told TouchButtonDown on an accepted press
    std::vector<Color> colors;                    // per ButtonColor value
    // Card models in the slot, one per colour number, and the animator that slides the card in:
    // needed on every button that can turn green.
    std::vector<Ref<GameObject>> card_colors;
    Ref<Animator> card_anim;
    Ref<GameObject> ButtonObj;  // its first material shows the colour

    void Awake() override;
    void Start() override;

    // Shows the colour; turning green shows the card that opened it (the colour it had) in the slot
    // and plays "card_open_door".
    void SetState(ButtonColor color);
    // The player holds the card whose id is this colour's number (green asks for card 3).
    bool CheckButtonIsOpen() const;
    // Without the card nothing happens; with it the button turns green and touches its target, as
    // often as it is pressed.
    virtual void IsPickUp();

  private:
    MaterialRef materialButton;
};

class ButtonDown2 : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    StateButtonTop stateButtonTop = StateButtonTop::StateLock;
    Ref<GameObject> objectOfButtonTop;  // told TouchButtonTop when pressed
    std::vector<Color> colors;          // per state
    Ref<GameObject> CentralButtonObj;
    EventList onPickUp;

    void Awake() override { OnCreate(); }

    // Armed only: touches the target, raises onPickUp, turns on.
    virtual void IsPickUp();
    // Shows and stores the state; no events.
    void SetState(StateButtonTop state);
    // Re-arms the button.
    void TriggerOn() { SetState(StateButtonTop::StateOff); }

  protected:
    virtual void OnCreate();

    MaterialRef centralButtonMaterial;
};

class SwitchBtnController;

// A lever: a pick-up plays its throw, and it counts as on when the throw's clip has played out.
// It stays armed meanwhile, so a second pick-up during the throw throws it again and, when both
// throws end, asks its controller twice.
class Switch : public ButtonDown2 {
  public:
    Ref<SwitchBtnController> controller;  // found on the parent object
    Ref<Animator> animator;
    ClipRef on;  // the throw: its name is the state played, its length the time to on

    void IsPickUp() override;

  protected:
    void OnCreate() override;

  private:
    void ThrowEnded();
};

class SwitchBtnController : public Behaviour {
  public:
    std::vector<Ref<Switch>> switches;
    Ref<Mission> mission;

    // Advances the mission one step once no switch of the bank is still armed (locked ones do not
    // count).
    void CheckSwitch();
};

class ButtonOnGround : public Behaviour, public ItouchButtonTop {
  public:
    static constexpr float kPressedHeight = 0.022f;
    static constexpr float kRaisedHeight = 0.04435411f;
    static constexpr float kTravelSeconds = 1.5f;

    Ref<GameObject> ButtonObj;  // the plate that sinks
    Ref<ButtonTop> buttonTop;   // armed when this plate is touched as a target

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void TouchButtonTop() override;

    bool isPressed() const { return _isPressed; }

  private:
    bool _isPressed = false;
};

class TriggerButtonFly : public Behaviour {
  public:
    bool player_here = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class ButtonFly : public Behaviour {
  public:
    Ref<TriggerButtonFly> p1, p2;
    EventList onComplete;  // raised when the player lands

    // The drone hitting it sends the player from the zone they stand in to the other one.
    void OnCollisionEnter(const Collision& collision) override;
};

class ButtonCollider : public Behaviour {
  public:
    EventList onClick;

    void OnMouseDown() override { onClick.Invoke(); }
};

}  // namespace tollip::game
