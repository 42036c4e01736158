#pragma once
// Story triggers: invisible volumes that make things happen when the player walks in, sending the
// touch commands to a wired target as a button would, and the trailer's sound cues for authored
// animations and event lists. Bodies not tagged "Player" are ignored.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/meta/EventList.h"

namespace tollip::game {

// Fires on every entry of the player: runs onTrigger, then tells objectOpen TouchButtonDown.
class CheckTrigger : public Behaviour {
  public:
    EventList onTrigger;         // may be empty
    Ref<GameObject> objectOpen;  // may be empty

    void OnTriggerEnter(Collider& other) override;
};

// Fires on the player's first entry only: tells objectOpen TouchButtonTop and switches its own
// collider off.
class CheckTriggerEndgame : public Behaviour {
  public:
    Ref<GameObject> objectOpen;

    void OnTriggerEnter(Collider& other) override;
};

class Trailer : public Behaviour {
  public:
    void StartTrailer();
    void PlayHorror();
    void PlayDontDoIt();
};

}  // namespace tollip::game
