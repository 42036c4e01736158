/*
 * Holds the player's life state and passes physics contacts on to gates, elevators and the
 * crosshair. Awake publishes the object as both the concrete and the base player and marks it
 * living, which PlayerCam requires before it follows drags. Die ends that state and queues the
 * return to the splash scene, while the remaining methods forward to the movement, camera and
 * crosshair components when those are set.
 */
#include "game/player/PlayerController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"
#include "game/core/ItemGate.h"
#include "game/core/MissionBase.h"
#include "game/core/Utils.h"
#include "game/player/ControlCrosshair.h"
#include "game/player/PlayerCam.h"
#include "game/player/PlayerCues.h"
#include "game/player/PlayerMovement.h"

namespace tollip::game {
namespace {

constexpr int kSplashScene = 0;

}  // namespace

void PlayerController::Awake() {
    instance = Ref<PlayerController>(this);
    player = Ref<PlayerBase>(this);
    statePlayer = StatePlayer::Living;
}

void PlayerController::Start() {
    Time::SetTargetFrameRate(kTargetFrameRate);
}

void PlayerController::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(std::string(Tags::DoorNeedItem))) {
        return;
    }
    PlayCue(&SoundControl::pick_item, 0.5f);
    // The gate may sit on the trigger's object or on a parent of it. The sound above plays whether
    // or not a gate is found.
    if (auto* gate = other.gameObject().GetComponentInParent<ItemGateBase>()) {
        gate->CheckOpenDoor();
    }
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject == nullptr) {
        return;
    }
    if (collision.gameObject->CompareTag(Tags::Elevator)) {
        // Becoming a child of the elevator makes the player move along with it. The early return
        // keeps elevator contact from also being handled as an object the crosshair should check.
        transform().SetParent(collision.transform);
        return;
    }
    if (ControlCrosshair::instance) {
        // Walking into an object sends it through the same check as aimed use, so a row can act on
        // contact without a button press.
        ControlCrosshair::instance->CheckObject(collision.gameObject, false);
    }
}

void PlayerController::OnCollisionExit(const Collision& collision) {
    if (collision.gameObject != nullptr && collision.gameObject->CompareTag(Tags::Elevator)) {
        // Leaving an elevator puts the player at the top of the scene, not back under any parent
        // it had before boarding.
        transform().SetParent(nullptr);
    }
}

float PlayerController::WalkSpeed() const {
    // A missing movement component reads as speed 0, and SetWalkSpeed then drops the value, so a
    // saved and restored speed does not survive without one.
    return playerMovement ? playerMovement->moveSpeed : 0.0f;
}

void PlayerController::SetWalkSpeed(float speed) {
    if (playerMovement) {
        playerMovement->moveSpeed = speed;
    }
}

void PlayerController::Die() {
    // Not tied to this player: the return must happen even though the scene it lives in goes.
    DelayedCall(
        kReturnSeconds, [] { SceneManager::LoadScene(kSplashScene); }, true);
    // A player who is already dead stops here, so the vibration, animation, sound and loss report
    // below happen once per life.
    if (statePlayer == StatePlayer::Die) {
        return;
    }
    Vibration::Vibrate(kDeathVibrationMs);
    if (animDie) {
        animDie->SetEnabled(true);
    }
    // From here PlayerCam ignores drags, because it tests for the living state every frame.
    statePlayer = StatePlayer::Die;
    PlayCue(&SoundControl::player_die, 1.0f);
    // Without a current mission there is no id to report, so both the ad request and the loss
    // event are skipped. For mission 7 the event is named "mission_7_lose".
    if (MissionBase::current) {
        RequestInterstitial(AdsAdapter::where::player_dead);
        const std::string id = std::to_string(MissionBase::current->id);
        AdsAdapter::LogAFAndFB("mission_" + id + "_lose", id, id);
    }
}

// The arguments say what is locked while the component flags say what is allowed, hence the
// negations. The first governs the body's sideways turn and the second the camera's tilt, so
// either can be locked alone; passing false for both frees the view.
void PlayerController::LockMoveCam(bool isLockLR, bool isLockTD) {
    if (playerMovement) {
        playerMovement->isMoveCam = !isLockLR;
    }
    if (playerCam) {
        playerCam->isHandle = !isLockTD;
    }
}

void PlayerController::ActiveJoyStick() {
    if (ControlCrosshair::instance) {
        ControlCrosshair::instance->SetModelJoyStick(true);
    }
}

void RegisterPlayerController() {
    TypeRegistry::RegisterEnum<PlayerController::StatePlayer>("PlayerController.StatePlayer");
    // Naming PlayerBase as the base lets lookups for the base type find this component.
    TypeRegistry::Register<PlayerController, PlayerBase>("PlayerController", [](auto& type) {
        type.Field("playerMovement", &PlayerController::playerMovement);
        type.Field("playerCam", &PlayerController::playerCam);
        type.Field("posDrone", &PlayerController::posDrone);
        type.Field("animDie", &PlayerController::animDie);
        type.Field("spotLight", &PlayerController::spotLight);
        type.Method("Die", &PlayerController::Die);
        type.Method("ActiveJoyStick", &PlayerController::ActiveJoyStick);
    });
}

}  // namespace tollip::game
