#pragma once
// PlayerMovement: walks the player's body with its rigid body, turns it by drags on the right
// half of the screen, keeps the on-ground flag for jumping, and carries the player through the
// air when the drone lifts them.
//
// Walking is an impulse each physics step along the joystick's direction, normalised, so any
// deflection pushes equally hard. The direction is the negated sum of `orientation`'s forward and
// right axes weighted by the stick: pushing forward drives the body along `orientation`'s back.
// Turning follows the living state; walking does not.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/meta/EventList.h"
#include "engine/meta/LayerMaskField.h"

namespace tollip {
class FixedJoystick;
class Rigidbody;
}  // namespace tollip

namespace tollip::game {

class PlayerMovement : public Behaviour {
  public:
    // The jump force is this many times `jumpForce`, as one physics step of continuous force.
    static constexpr float kJumpScale = 2.5f;
    // Walking impulses are the fixed step times moveSpeed over this.
    static constexpr float kWalkDivisor = 1.3f;

    float moveSpeed = 0.0f;
    float groundDrag = 0.0f;  // not read
    float jumpForce = 0.0f;
    float jumpCooldown = 0.0f;          // not read
    float airMultiplier = 0.0f;         // not read
    KeyCode jumpKey = KeyCode::kSpace;  // not read: there is no keyboard jump of its own
    float playerHeight = 0.0f;          // not read
    LayerMaskField whatIsGround;        // not read: ground is the layer named "whatIsGround"
    bool grounded = false;
    Ref<Transform> orientation;
    Ref<GameObject> drone_hand;
    Ref<FixedJoystick> joystick;
    bool isMove = true;
    bool isMoveCam = true;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void Jump();
    // Lifts the body along a jump arc to 2 units above `target` in 3 seconds, gravity off, the
    // drone model in hand; then restores both and runs `onComplete` (which may be null). The body
    // is carried, not walked: the stick, contacts and the speed it had do not push it off the arc,
    // and it lands at rest. A lift asked for while one is under way is ignored.
    void JumpToPoint(Vec3 target, const EventList* onComplete);
    bool lifting() const { return _lifting; }
    void MyInput();
    void SpeedControl() {}

    Vec3 lastMoveDirection() const { return moveDirection; }
    Rigidbody* body() const;

  private:
    void Rotate();
    void MovePlayer();
    void HoldStill();
    static bool IsGround(const Collision& collision);

    float horizontalInput = 0.0f;
    float verticalInput = 0.0f;
    Vec3 moveDirection{0.0f};
    Ref<Rigidbody> rb;
    bool _lifting = false;
};

}  // namespace tollip::game
