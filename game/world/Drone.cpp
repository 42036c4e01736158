#include "game/world/Drone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/player/MainUi.h"
#include "game/player/PlayerController.h"

namespace tollip::game {

void Drone::CallDroneFrontPlayer() {
    return_duration = kWorkSeconds;
    isWorking = true;
    gameObject().SetActive(true);
    const PlayerController* player = PlayerController::instance.get();
    if (player == nullptr) {
        return;
    }
    transform().SetPosition(player->transform().position() + Vec3(0.0f, kCallHeight, 0.0f));
    const Vec3 front = player->posDrone ? player->posDrone->position() : player->transform().position();
    TweenMove(transform(), front, kCallSeconds).SetEase(Ease::OutExpo);
}

void Drone::FixedUpdate() {
    if (return_duration <= 0.0f) {
        return;
    }
    return_duration -= Time::fixedDeltaTime();
    if (return_duration < 0.0f) {
        ReturnDrone();
    }
}

void Drone::SetUp(Vec3 Target) {
    target = Target;
}

void Drone::ReturnDrone() {
    return_duration = 0.0f;
    isWorking = false;
    if (MainUi::instance) {
        MainUi::instance->CompleteDrone();
    }
}

void RegisterDrone() {
    TypeRegistry::Register<Drone, DroneBase>("Drone", [](auto&) {});
}

}  // namespace tollip::game
