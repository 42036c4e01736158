/*
 * Moves the player through two scripted rides: coroutines wait out fixed spans while tweens place
 * the body, and each ride ends in its own Arrived, which hands control back. The helpers in the
 * unnamed namespace look up the player and the UI at every call and skip whatever is missing.
 * TrainMove starts IETrainMove, which leads to Move and the run along the track. Falling starts
 * IEFalling, which shows the cut-scene; its timer or Skip then leads to PlayerFalling.
 */
#include "game/world/Rides.h"

#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/player/MainUi.h"
#include "game/player/PlayerCam.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerCues.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/ButtonEffectLogic.h"
#include "game/ui/CanvasController.h"
#include "game/world/Elevators.h"

namespace tollip::game {
namespace {

constexpr float kCueVolume = 1.0f;

PlayerController* Player() {
    return PlayerController::instance.get();
}

// The HUD and walking, taken away together and given back together.
void SetControl(bool on) {
    if (MainUi::instance) {
        MainUi::instance->gameObject().SetActive(on);
    }
    if (PlayerController* player = Player(); player != nullptr && player->playerMovement) {
        player->playerMovement->isMove = on;
    }
}

void LockView(bool locked) {
    if (PlayerController* player = Player()) {
        player->LockMoveCam(locked, locked);
    }
}

// Called on every advance of a tween that places the player's body: the tween decides where the
// body is, so it must not gather speed meanwhile.
std::function<void()> HoldBodyStill() {
    // The callback captures nothing and finds the player afresh on each advance, so it simply does
    // nothing if the player goes away while the tween still runs.
    return [] {
        PlayerController* player = Player();
        Rigidbody* body =
            player != nullptr && player->playerMovement ? player->playerMovement->body() : nullptr;
        if (body != nullptr) {
            body->SetVelocity(Vec3(0.0f));
        }
    };
}

void SetGravity(bool on) {
    PlayerController* player = Player();
    if (player != nullptr && player->playerMovement) {
        if (Rigidbody* body = player->playerMovement->body()) {
            body->SetUseGravity(on);
            // Speed is cleared in both directions: switching gravity off also stops a drop already
            // under way, and switching it on starts from rest.
            body->SetVelocity(Vec3(0.0f));
        }
    }
}

void ShowRotateButton(bool shown) {
    if (CanvasController::instance && CanvasController::instance->btnRotateCam) {
        CanvasController::instance->btnRotateCam->gameObject().SetActive(shown);
    }
}

// The camera's pitch, as the view and the drag both keep it.
void SetPitch(float degrees) {
    PlayerController* player = Player();
    if (player != nullptr && player->playerCam) {
        player->playerCam->transform().SetLocalEulerAngles(Vec3(degrees, 0.0f, 0.0f));
        player->playerCam->xRotation = degrees;
    }
}

}  // namespace

// --- the train -----------------------------------------------------------------------------------

void Train::Start() {
    // The track only lends its waypoints.
    if (path) {
        path->Kill();
    }
}

void Train::OnDisable() {
    KillTweens(&transform());
}

void Train::TrainMove() {
    // Two tests make the ride single: _running refuses a second call during the ride, and
    // enabled() refuses one after it, since Arrived clears _running but disables the component.
    if (_running || !enabled() || Player() == nullptr) {
        return;
    }
    _running = true;
    StartCoroutine(IETrainMove());
}

Coroutine Train::IETrainMove() {
    Transform& player = Player()->transform();
    LockView(true);
    // Parenting comes before the tweens because localPosIdle and localPosSeen are positions in the
    // train's space; under another parent the same numbers would lead elsewhere.
    player.SetParent(&transform());
    SetControl(false);
    TweenLocalMove(player, localPosIdle, kBoardSeconds).SetEase(Ease::Linear).OnUpdate(HoldBodyStill());
    co_await WaitForSeconds(kBoardSeconds);

    onJumped.Invoke();
    TweenLocalJump(player, localPosSeen, kJumpPower, 1, kJumpSeconds).OnUpdate(HoldBodyStill());
    // This wait counts from the start of the jump, which takes 0.5 s, so the player sits for 1.5 s
    // before turning.
    co_await WaitForSeconds(kTurnAfter);

    PlayCue(&SoundControl::train_start, kCueVolume);
    TweenRotate(player, Vec3(0.0f, 90.0f, 0.0f), kTurnSeconds);
    // 5 - 2 leaves 3 s, of which the turn takes 2, so the player faces along the track for a
    // second before the train leaves. From the start that is 4 + 2 + 3 = 9 s.
    co_await WaitForSeconds(kRunAfter - kTurnAfter);

    Move();
}

void Train::Move() {
    ShowRotateButton(true);
    // Only the view is released here. SetControl stays off until Arrived, so the player can look
    // round but not walk off the moving train.
    LockView(false);
    PlayCue(&SoundControl::train_run, kCueVolume);
    if (PlayerController* player = Player()) {
        KillTweens(&player->transform());
    }
    onMove.Invoke();
    // Without a track the ride ends at once through the same Arrived, so the player is not left
    // parented to the train with walking off.
    if (!path) {
        Arrived();
        return;
    }
    // With SetSpeedBased, kSpeed is a speed and not a duration: a track 220 units long takes 10 s.
    TweenAlongPath(transform(), path->GetWaypoints(), kSpeed, PathType::Linear, path->resolution)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<Train>(this)] {
            if (self) {
                self->Arrived();
            }
        });
}

void Train::Arrived() {
    ShowRotateButton(false);
    if (path) {
        path->Kill();
    }
    KillTweens(&transform());
    SetControl(true);
    // The player is detached only if still the train's child, so a parent given to them during the
    // ride is kept.
    if (PlayerController* player = Player();
        player != nullptr && player->transform().parent() == &transform()) {
        player->transform().SetParent(nullptr);
    }
    onComplete.Invoke();
    // Cleared after onComplete, so listeners still see running() as true.
    _running = false;
    SetEnabled(false);
}

// --- the fall ------------------------------------------------------------------------------------

void TriggerFalling::OnTriggerEnter(Collider& other) {
    if (EnteringBody(other).CompareTag(Tags::Player)) {
        Falling();
    }
}

void TriggerFalling::OnDestroy() {
    _doTrailer.Kill();
    KillTweens(&transform());
}

void TriggerFalling::Falling() {
    // IEFalling uses the player without a test of its own and relies on this one.
    if (Player() == nullptr) {
        return;
    }
    StartCoroutine(IEFalling());
}

Coroutine TriggerFalling::IEFalling() {
    if (SoundControl::instance) {
        SoundControl::instance->StopWalk();
    }
    SetControl(false);
    LockView(true);
    Transform& player = Player()->transform();
    TweenJump(player, pos, 1.0f, 1, kJumpSeconds).SetEase(Ease::Linear).OnUpdate(HoldBodyStill());
    co_await WaitForSeconds(kJumpSeconds);
    // Over the open shaft the player hangs still while looking up it, rather than dropping on
    // their own before the fall proper puts them back here.
    SetGravity(false);

    PlayCue(&SoundControl::fall_start, kCueVolume);
    SetPitch(kLookUpPitch);
    co_await WaitForSeconds(kLookUpSeconds);

    if (trailer) {
        trailer->SetActive(true);
    }
    if (PlayerController* controller = Player()) {
        PauseTweens(&controller->transform());
    }
    SetGravity(false);
    _inTrailer = true;
    // The handle is kept so that PlayerFalling and OnDestroy can cancel the timer. Without a clip
    // the delay is 0 and the fall follows with no wait for a cut-scene.
    _doTrailer = DelayedCall(clipTrailer ? clipTrailer->length() : 0.0f, [self = Ref<TriggerFalling>(this)] {
        if (self) {
            self->PlayerFalling();
        }
    });
}

void TriggerFalling::Skip() {
    if (_inTrailer) {
        PlayerFalling();
    }
}

void TriggerFalling::PlayerFalling() {
    // Both the timer and Skip lead here. Killing the timer keeps a skipped cut-scene from starting
    // a second fall when its time runs out, and clearing _inTrailer turns further calls of Skip
    // into nothing.
    _doTrailer.Kill();
    _inTrailer = false;
    RequestInterstitial(AdsAdapter::where::falling_elevator);
    if (trailer) {
        trailer->SetActive(false);
    }
    SetGravity(true);
    PlayerController* controller = Player();
    if (controller == nullptr) {
        return;
    }
    Transform& player = controller->transform();
    // Starting exactly at pos makes the length of the fall depend on the two points alone: 30
    // units at speed 5 take 6 s.
    player.SetPosition(pos);
    TweenMove(player, posElevator, kFallSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnUpdate(HoldBodyStill())
        .OnComplete([self = Ref<TriggerFalling>(this)] {
            if (self) {
                self->Arrived();
            }
        });
}

void TriggerFalling::Arrived() {
    // The pitch goes from -60 back to level while the view is still locked; the next drag then
    // starts from 0, because SetPitch also writes xRotation.
    SetPitch(0.0f);
    PlayCue(&SoundControl::fall_end, kCueVolume);
    LockView(false);
    if (elevator1) {
        elevator1->PlayerEnter();
    }
    if (PlayerController* controller = Player()) {
        KillTweens(&controller->transform());
    }
    // Walking and the HUD wait for the length of the lift's start clip. If the lift or its clip is
    // missing, the delay is 0 and they are not held back.
    const float ride = elevator1 && elevator1->start ? elevator1->start->length() : 0.0f;
    DelayedCall(ride, [] { SetControl(true); });
}

void RegisterRides() {
    TypeRegistry::Register<Train>("Train", [](auto& type) {
        type.Field("localPosIdle", &Train::localPosIdle);
        type.Field("localPosSeen", &Train::localPosSeen);
        type.Field("path", &Train::path, kRequired);
        type.Field("onJumped", &Train::onJumped);
        type.Field("onMove", &Train::onMove);
        type.Field("onComplete", &Train::onComplete);
        type.Method("TrainMove", &Train::TrainMove);
    });
    TypeRegistry::Register<TriggerFalling>("TriggerFalling", [](auto& type) {
        type.Field("pos", &TriggerFalling::pos);
        type.Field("posElevator", &TriggerFalling::posElevator);
        type.Field("elevator1", &TriggerFalling::elevator1, kRequired);
        type.Field("trailer", &TriggerFalling::trailer);
        type.Field("clipTrailer", &TriggerFalling::clipTrailer);
        type.Method("Falling", &TriggerFalling::Falling);
        type.Method("Skip", &TriggerFalling::Skip);
    });
}

}  // namespace tollip::game
