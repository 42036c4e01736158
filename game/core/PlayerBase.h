#pragma once
// The player and the HUD as the folders below player reach them: the canvas turns the player
// round, the level's registry has the HUD refresh its drone buttons. PlayerController and MainUi
// fill these slots when they wake, beside their own `instance`.

#include "engine/core/Component.h"

namespace tollip {
class GameObject;
}  // namespace tollip

namespace tollip::game {

class PlayerBase : public Behaviour {
  public:
    static inline Ref<PlayerBase> player;

    // What the in-level shop sells the player: walking speed and the torch (null without one).
    virtual float WalkSpeed() const { return 0.0f; }
    virtual void SetWalkSpeed(float) {}
    virtual GameObject* Torch() const { return nullptr; }
};

class HudBase : public Behaviour {
  public:
    static inline Ref<HudBase> hud;

    // Shows the drone buttons the saved flags allow.
    virtual void CheckDrone() = 0;
};

}  // namespace tollip::game
