#pragma once
// Item gates: a gate that blocks the way until the player pays collected toys. One gate serves
// each stretch of ten mission numbers; the mission controller names the current one.
//
// So far only what the mission controller needs: the current gate and its counter. Paying and
// opening come with the gates themselves.

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/ItemGate.h"

namespace tollip::game {

// One toy kind a gate asks for, and how many.
struct DoorItem {
    int idItem = 0;
    int countItem = 0;
};

class DoorNeedItem : public ItemGateBase {
  public:
    // The gate of the current stretch; its counter follows every change of the toy amounts.
    static inline Ref<DoorNeedItem> current;

    int sumToys = 10;  // toy ids 1..sumToys count towards the gate
    Ref<Text> txtQuantity;
    int toysQuantity = 0;

    void Start() override { UpdateCount(); }

    // Tries to open: pays the toys when enough are held. Called by the player's touch and aimed
    // use; the paying comes with the gates themselves, so for now it opens nothing.
    void CheckOpenDoor() override {}

    // "held/needed", red while too few toys are held, green once there are enough.
    void UpdateCount();
    // Makes this the current gate; for authored event lists.
    void SetInstance();
    // Toys of ids 1..sumToys held, as the preference store keeps them.
    int HeldToys() const;
};

}  // namespace tollip::game
