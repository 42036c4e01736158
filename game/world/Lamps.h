#pragma once
// A row of lamps switched by a card button.
//
// The row lights one lamp a second in list order and goes out one a second from the last lamp
// back. The button tells the player when the row can be switched again: green (it asks for card
// 3, which nobody holds in the hall) while a switch is under way, blue (card 0) once it is done.
// A press while a switch is still under way starts the other one beside it; neither stops the
// other, so the lamps end as the later switch leaves them. Nothing here is saved.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/core/TouchCommands.h"

namespace tollip::game {

class ButtonDown;

class Lamp : public Behaviour {
  public:
    // The emission a lit lamp's glowing material takes: bright enough to bloom past white.
    static constexpr float kGlow = 2.996078f;

    Ref<GameObject> lights;  // the lamp's light sources, hidden until it lights; required
    MaterialRef on;          // the glowing material; it stays bright once a lamp has lit it

    // Hides the lights and gives the glowing material back the glow it was made with: it is
    // shared by the row and outlives the level, so a row lit before a death would otherwise
    // glow, unlit, in the next attempt.
    void Awake() override;

    void LightOn();
    // Only the light goes: the glow stays, as a bulb that has been hot still shows.
    void LightOff();
};

class LampController : public Behaviour, public ItouchButtonDown {
  public:
    // Between one lamp of the row and the next.
    static constexpr float kStepSeconds = 1.0f;

    std::vector<Ref<Lamp>> lamps;       // in lighting order
    Ref<ButtonDown> buttonDownControl;  // the card button that switches the row; required

    // The button's press: switches the row on, or off when it is on.
    void TouchButtonDown() override;
    // The lamps become the controller's children's, in child order.
    void AddLamp();

    bool isOn() const { return _isOn; }

  private:
    Coroutine TurnOnLight();
    Coroutine TurnOfLight();

    bool _isOn = false;
};

}  // namespace tollip::game
