#include "game/enemies/Chasers.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/meta/TypeRegistry.h"
#include "game/core/SceneData.h"
#include "game/core/SoundControl.h"
#include "game/core/Utils.h"
#include "game/player/PlayerController.h"

namespace tollip::game {
namespace {

void PlayState(const Ref<Animator>& animator, const char* state) {
    if (animator && animator->HasState(state)) {
        animator->Play(state);
    }
}
}  // namespace

void Enemy::Update() {
    if (!_chase || !player) {
        return;
    }
    Transform& own = transform();
    const Vec3 from = own.position();
    const Vec3 target{player->position().x, from.y, player->position().z};
    const Vec3 towards = target - from;
    const float step = kChaseSpeed * Time::deltaTime();
    const float distance = glm::length(towards);
    own.SetPosition(distance <= step ? target : from + towards / distance * step);
}

void Enemy::ChasePlayer() {
    PlayState(animator, "Walking");
    _chase = true;
    if (SoundControl::instance) {
        SoundControl::instance->PlayShot(SoundControl::instance->boss_chase, 1.0f);
    }
}

void Enemy::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject == nullptr || !collision.gameObject->CompareTag(Tags::Player)) {
        return;
    }
    Log::Error("kill Player");
    if (PlayerController::instance) {
        PlayerController::instance->Die();
    }
    _chase = false;
    PlayState(animator, "Idle");
}

void Dead::OnTriggerEnter(Collider& other) {
    Touched(other.gameObject());
}

void Dead::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject != nullptr) {
        Touched(*collision.gameObject);
    }
}

void Dead::Touched(const GameObject& other) const {
    if (other.CompareTag(Tags::Player)) {
        SceneManager::LoadScene(static_cast<int>(SceneEnum::Splash));
    }
}

void RegisterChasers() {
    TypeRegistry::Register<Enemy>("Enemy", [](auto& type) {
        type.Field("animator", &Enemy::animator);
        type.Field("player", &Enemy::player);
        type.Method("ChasePlayer", &Enemy::ChasePlayer);
    });
    TypeRegistry::Register<Dead>("Dead", [](auto&) {});
}

}  // namespace tollip::game
