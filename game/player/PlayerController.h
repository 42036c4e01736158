#pragma once
// PlayerController: the player as every other part of the game reaches it, through `instance`.
// It holds the living or dead state, links the movement and camera behaviours, locks turning and
// looking for scripted scenes, lets the player ride platforms tagged "Elevator", hands what the
// body bumps into to the crosshair's pick-up, tries item gates the player walks into, and runs
// the death sequence.
//
// Death is final for the attempt: 3 seconds of real time later the game goes back to the splash
// scene, even while an ad holds the time scale at 0. Every call of Die schedules its own return;
// only the first plays the sound, vibrates, starts the death animation, asks for an ad and logs
// the lost mission.

#include "engine/core/Component.h"
#include "game/core/PlayerBase.h"

namespace tollip {
class Animator;
}

namespace tollip::game {

class PlayerCam;
class PlayerMovement;

class PlayerController : public PlayerBase {
  public:
    enum class StatePlayer { Die = 0, Living = 1 };

    static inline Ref<PlayerController> instance;

    static constexpr float kReturnSeconds = 3.0f;
    static constexpr long kDeathVibrationMs = 200;
    static constexpr int kTargetFrameRate = 60;

    Ref<PlayerMovement> playerMovement;
    Ref<PlayerCam> playerCam;
    Ref<Transform> posDrone;
    Ref<Animator> animDie;
    Ref<GameObject> spotLight;
    StatePlayer statePlayer = StatePlayer::Living;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    float WalkSpeed() const override;
    void SetWalkSpeed(float speed) override;
    GameObject* Torch() const override { return spotLight.get(); }

    void Die();
    // Locks turning and reading the joystick (isLockLR), and tilting (isLockTD).
    void LockMoveCam(bool isLockLR, bool isLockTD);
    void ActiveJoyStick();
};

}  // namespace tollip::game
