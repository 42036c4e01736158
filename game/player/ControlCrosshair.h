#pragma once
// ControlCrosshair: how the player acts on the world, and what the player holds.
//
// Aimed use casts a ray from the main camera through the screen centre (where the crosshair is
// drawn) and hands what it hits to CheckObject, which runs the first row of the crosshair's table
// (CrosshairRows) that takes it: each kind of thing adds its own row. Bumping into something runs the same
// dispatch reduced to collecting: items, the drone and toys. An aimed use may do both, in that order: a floor
// button that is also an item is pressed and then collected.
//
// It also keeps the hand item shown in the first-person view, the key cards picked up in this
// attempt, and the plug being carried.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/meta/LayerMaskField.h"
#include "game/core/Item.h"

namespace tollip {
class Animator;
class Camera;
}  // namespace tollip

namespace tollip::game {

class ElectricLine;

class ControlCrosshair : public Behaviour {
  public:
    static inline Ref<ControlCrosshair> instance;

    // The aiming ray reaches this far, and further with the drone's remote in hand so the drone
    // can be sent across a room.
    static constexpr float kAimRange = 40.0f;
    static constexpr float kRemoteAimRange = 200.0f;

    ItemHand current_item = ItemHand::none;
    Ref<GameObject> modelJoyStick;
    Ref<GameObject> hammer;
    Ref<GameObject> droneObj;
    std::vector<int> listIdCarPlayer;
    LayerMaskField layerMaskDectect;
    Ref<Animator> rmove_wave;
    Ref<ElectricLine> electricLine;

    struct AimHit {
        Vec3 point{0.0f};  // the zero vector when nothing was hit
        GameObject* object = nullptr;
    };

    void Awake() override;

    void ClickPickUp();
    void CheckObject(GameObject* ObjectCol, bool fromBtnPick);
    AimHit Raycast();
    void SwitchItem(ItemHand item);
    void SetModelJoyStick(bool Res);
    void HammerAnim();

  private:
    void CheckItem(GameObject& ObjectCol, Item& item);
    void CollectDrone(GameObject& object);
    Camera* AimCamera();

    Ref<Camera> cameraObj;
};

}  // namespace tollip::game
