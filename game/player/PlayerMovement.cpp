/*
 * Splits the player's motion between frames and physics steps: Update stores the joystick reading
 * and turns the body, and FixedUpdate pushes the body by the stored reading. A lift takes over
 * through `_lifting`: while it is set, FixedUpdate holds the body still and a tween started by
 * JumpToPoint moves the transform instead. The collision callbacks keep `grounded` up to date for
 * Jump.
 */
#include "game/player/PlayerMovement.h"

#include "engine/assets/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FixedJoystick.h"
#include "game/core/SoundControl.h"
#include "game/core/Utils.h"
#include "game/player/LookDrag.h"
#include "game/player/PlayerController.h"

namespace tollip::game {
namespace {

constexpr float kJumpArcHeight = 2.0f;
constexpr float kLiftAboveTarget = 2.0f;
constexpr float kLiftSeconds = 3.0f;

bool PlayerLiving() {
    return PlayerController::instance &&
           PlayerController::instance->statePlayer == PlayerController::StatePlayer::Living;
}

}  // namespace

// Looks the component up when `rb` is not cached yet, so a jump or lift asked for before Start can
// still find the body.
Rigidbody* PlayerMovement::body() const {
    return rb ? rb.get() : GetComponent<Rigidbody>();
}

void PlayerMovement::Start() {
    rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    if (rb) {
        // Contacts must not topple the body; turning is done on the transform in Rotate.
        rb->SetFreezeRotation(true);
    }
}

void PlayerMovement::Update() {
    if (!isMoveCam) {
        return;
    }
    MyInput();
    Rotate();
}

void PlayerMovement::MyInput() {
    if (!joystick) {
        return;
    }
    verticalInput = joystick->Vertical();
    horizontalInput = joystick->Horizontal();
}

void PlayerMovement::Rotate() {
    if (!PlayerLiving() || !Input::GetMouseButton(0)) {
        return;
    }
    const float yaw = LookDragDelta().x * kLookDegreesPerPixel;
    transform().Rotate(axis::kUp, yaw, Transform::Space::kSelf);
}

void PlayerMovement::FixedUpdate() {
    // Runs on each physics step of a lift, so speed picked up from a contact is cleared before it
    // can build up, and the stick has no effect.
    if (_lifting) {
        HoldStill();
        return;
    }
    if (isMove) {
        MovePlayer();
    }
}

void PlayerMovement::HoldStill() {
    if (Rigidbody* rigidbody = body()) {
        rigidbody->SetVelocity(Vec3(0.0f));
    }
    if (SoundControl* sound = SoundControl::instance.get()) {
        sound->StopWalk();
    }
}

void PlayerMovement::MovePlayer() {
    if (!orientation) {
        return;
    }
    const Vec3 forward = orientation->forward();
    const Vec3 right = orientation->right();
    // Height is dropped so a tilted `orientation` cannot push the body up or down. With forward
    // (0, 0, 1), right (1, 0, 0) and both stick axes at 1, this gives (-1, 0, -1), normalised
    // below to about (-0.71, 0, -0.71).
    moveDirection = Vec3(-(forward.x * verticalInput + right.x * horizontalInput), 0.0f,
                         -(forward.z * verticalInput + right.z * horizontalInput));
    const float length = glm::length(moveDirection);
    // A centred stick has length 0; the threshold avoids dividing by it and gives a zero
    // direction, which also stops the walk sound below.
    const Vec3 direction = length > 0.00001f ? moveDirection / length : Vec3(0.0f);
    if (Rigidbody* body = rb.get()) {
        // With a moveSpeed of 13 and a step of 0.02 s the impulse is 13 * 0.02 / 1.3 = 0.2.
        body->AddForce(direction * moveSpeed * Time::deltaTime() / kWalkDivisor, ForceMode::kImpulse);
    }
    if (SoundControl* sound = SoundControl::instance.get()) {
        if (glm::length(direction) > 0.001f) {
            sound->PlayWalk();
        } else {
            sound->StopWalk();
        }
    }
}

bool PlayerMovement::IsGround(const Collision& collision) {
    return collision.gameObject != nullptr &&
           collision.gameObject->layer() == LayerMask::NameToLayer(LayerNames::whatIsGround);
}

void PlayerMovement::OnCollisionEnter(const Collision& collision) {
    if (IsGround(collision)) {
        grounded = true;
    }
}

// Leaving one ground collider clears the flag even if the body still rests on another; this sets
// it again while that contact lasts.
void PlayerMovement::OnCollisionStay(const Collision& collision) {
    if (IsGround(collision)) {
        grounded = true;
    }
}

void PlayerMovement::OnCollisionExit(const Collision& collision) {
    if (IsGround(collision)) {
        grounded = false;
    }
}

void PlayerMovement::Jump() {
    if (!grounded) {
        return;
    }
    if (Rigidbody* rigidbody = body()) {
        rigidbody->AddForce(axis::kUp * jumpForce * kJumpScale, ForceMode::kForce);
    }
}

void PlayerMovement::JumpToPoint(Vec3 target, const EventList* onComplete) {
    if (_lifting) {
        return;
    }
    _lifting = true;
    if (drone_hand) {
        drone_hand->SetActive(true);
    }
    HoldStill();
    if (Rigidbody* rigidbody = body()) {
        rigidbody->SetUseGravity(false);
    }
    // The caller's list may not outlive the flight; the flight keeps its own copy.
    EventList whenLanded = onComplete != nullptr ? *onComplete : EventList();
    const Ref<PlayerMovement> self(this);
    // A target at height 5 ends the flight at height 7. The callback holds a Ref, so if the player
    // is gone by then nothing runs, the caller's list included.
    TweenJump(transform(), target + axis::kUp * kLiftAboveTarget, kJumpArcHeight, 1, kLiftSeconds)
        .OnComplete([self, whenLanded = std::move(whenLanded)] {
            if (!self) {
                return;
            }
            self->_lifting = false;
            // Clears leftover speed before gravity returns, so the body starts from rest when it
            // is let go above the target.
            self->HoldStill();
            if (Rigidbody* rigidbody = self->body()) {
                rigidbody->SetUseGravity(true);
            }
            if (self->drone_hand) {
                self->drone_hand->SetActive(false);
            }
            // Invoked last, when `_lifting` is cleared and gravity is back, so a listener may
            // start another lift at once.
            whenLanded.Invoke();
        });
}

void RegisterPlayerMovement() {
    TypeRegistry::Register<PlayerMovement>("PlayerMovement", [](auto& type) {
        type.Field("moveSpeed", &PlayerMovement::moveSpeed);
        type.Field("groundDrag", &PlayerMovement::groundDrag);
        type.Field("jumpForce", &PlayerMovement::jumpForce);
        type.Field("jumpCooldown", &PlayerMovement::jumpCooldown);
        type.Field("airMultiplier", &PlayerMovement::airMultiplier);
        type.Field("playerHeight", &PlayerMovement::playerHeight);
        type.Field("whatIsGround", &PlayerMovement::whatIsGround);
        type.Field("orientation", &PlayerMovement::orientation);
        type.Field("drone_hand", &PlayerMovement::drone_hand);
        type.Field("joystick", &PlayerMovement::joystick);
        type.Field("isMove", &PlayerMovement::isMove);
        type.Field("isMoveCam", &PlayerMovement::isMoveCam);
        type.Method("Jump", &PlayerMovement::Jump);
        type.Method("MyInput", &PlayerMovement::MyInput);
        type.Method("SpeedControl", &PlayerMovement::SpeedControl);
    });
}

}  // namespace tollip::game
