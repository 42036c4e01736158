#pragma once
// Item gates: a gate that blocks the way until the player pays collected toys. One gate serves
// each stretch of ten mission numbers; the mission controller names the current one.
//
// Touched or aimed at, a gate with enough toys held takes them, toy id 1 first, and runs its
// opening; with too few it offers the toy-support popup with a random toy to watch a video for.

#include "engine/core/GameObject.h"
#include "engine/meta/EventList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemGate.h"

namespace tollip::game {

class SupportToys;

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
    Ref<GameObject> canvas;  // the counter's display, hidden once the gate opens
    EventList onOpen;        // the door's movement

    // The popup is the in-game canvas's, there from the first frame.
    void Start() override;

    // Tries to open: with enough toys, pays them in id order (the last toy touched keeps the
    // surplus), turns its collider off, hides the counter and runs onOpen. Called by the player's
    // touch and aimed use.
    void CheckOpenDoor() override;
    // Enough toys held; otherwise shows the support popup offering a toy from 1 to 9.
    bool CheckFullItem();

    // "held/needed", red while too few toys are held, green once there are enough.
    void UpdateCount();
    // Makes this the current gate; for authored event lists.
    void SetInstance();
    // Toys of ids 1..sumToys held, as the preference store keeps them.
    int HeldToys() const;

  private:
    Ref<SupportToys> _supportToys;
};

// Keeps a gate's counter on screen over the gate, as if it hung there: `label` follows the screen
// point of `anchor` and shows only while that point is in front of the camera, nearer than
// `maxDistance` and not behind a wall. It sits on the counter's own canvas.
class GateCounter : public Behaviour {
  public:
    Ref<Transform> anchor;
    Ref<RectTransform> label;  // anchored at its canvas's bottom-left corner
    float maxDistance = 12.0f;

    void LateUpdate() override;

  private:
    bool Visible(const Vec3& eye, const Vec3& point) const;
};

}  // namespace tollip::game
