#include "game/world/Drone.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/PrefsData.h"
#include "game/core/Utils.h"
#include "game/player/MainUi.h"
#include "game/player/PlayerController.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

namespace {

void ShowObject(const Ref<GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void Drone::Awake() {
    // The glow that marks the unclaimed drone is its second child.
    if (transform().childCount() > 1) {
        effectVfx = Ref<GameObject>(&transform().GetChild(1)->gameObject());
    }
}

void Drone::OnEnable() {
    if (PrefsData::HasDrone()) {
        // An owned drone comes out parked, not flying.
        isColliderObj = true;
        isPickedup = true;
        ShowObject(effectVfx, false);
    } else if (isPickedup) {
        ShowObject(effectVfx, false);
    }
}

void Drone::CallDroneFrontPlayer() {
    return_duration = kWorkSeconds;
    isWorking = true;
    gameObject().SetActive(true);
    const PlayerController* player = PlayerController::instance.get();
    if (player == nullptr) {
        return;
    }
    KillTweens(&transform());
    transform().SetPosition(player->transform().position() + Vec3(0.0f, kCallHeight, 0.0f));
    const Vec3 front = player->posDrone ? player->posDrone->position() : player->transform().position();
    TweenMove(transform(), front, kCallSeconds).SetEase(Ease::OutExpo);
}

void Drone::SetUp(Vec3 Target) {
    // An order given while the call still brings the drone down starts from where it is.
    KillTweens(&transform());
    t = 0.0f;
    isColliderObj = false;
    current = transform().position();
    target = Target;
    if (glm::length(Target - current) > 1e-4f) {
        transform().LookAt(Target);
    }
}

void Drone::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    if (return_duration > 0.0f) {
        return_duration -= dt;
        if (return_duration < 0.0f) {
            PutAway();
        }
    }
    if (auto* body = GetComponent<Rigidbody>()) {
        // Placed, never pushed: a contact or the player walking into it does not set it adrift.
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
    }
    if (!isPickedup || isColliderObj) {
        return;
    }
    t += speed * dt;
    transform().SetPosition(current + (target - current) * std::clamp(t, 0.0f, 1.0f));
}

void Drone::OnCollisionEnter(const Collision& collision) {
    isColliderObj = true;
    if (PrefsData::HasDrone()) {
        return_duration = kContactSeconds;
    }
    if (collision.gameObject != nullptr && collision.gameObject->CompareTag(Tags::ButtonTop)) {
        PutAway();
    }
}

void Drone::ReturnDrone() {
    PutAway();
}

void Drone::PutAway() {
    return_duration = 0.0f;
    isWorking = false;
    if (MainUi::instance) {
        MainUi::instance->CompleteDrone();
    }
}

void Drone::StartDrone() {
    // What the machine builds is the player's drone: one whose attempt began before the drone is
    // kept owns it from here, as one who picked it up in the drone bay does, and can fly it on.
    // It comes out parked, as an owned drone does, holding still until its first flight order.
    PrefsData::PickDrone(true);
    isPickedup = true;
    isColliderObj = true;
    ShowObject(effectVfx, false);
    if (transform().childCount() > 0) {
        // The idle spin of the drone as it lies in the machine.
        if (auto* spin = transform().GetChild(0)->GetComponent<Animator>()) {
            spin->SetEnabled(false);
        }
    }
    if (!posOnDrone) {
        return;
    }
    TweenMove(transform(), posOnDrone->position(), kStartSeconds).OnComplete([] {
        if (MainUi::instance && MainUi::instance->controlDrone) {
            MainUi::instance->controlDrone->gameObject().SetActive(true);
        }
    });
}

void Drone::Reveal() {
    if (!isPickedup) {
        gameObject().SetActive(true);
    }
}

void RegisterDrone() {
    TypeRegistry::Register<Drone, DroneBase>("Drone", [](auto& type) {
        type.Field("posOnDrone", &Drone::posOnDrone);
        type.Field("speed", &Drone::speed);
        type.Method("StartDrone", &Drone::StartDrone);
        type.Method("Reveal", &Drone::Reveal);
    });
}

}  // namespace tollip::game
