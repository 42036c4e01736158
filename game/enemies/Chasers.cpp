/*
 * Moves a chasing creature frame by frame and turns touches into deaths. ChasePlayer only raises a
 * flag; Update reads it and closes in through StepToward until a touch on the player clears it.
 * Escape hands the transform to a path tween instead. The deadly volume funnels trigger and solid
 * contacts into one method, which decides by the tag of the entering body.
 */
#include "game/enemies/Chasers.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/SceneData.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/enemies/Bosses.h"
#include "game/player/PlayerController.h"

namespace tollip::game {
namespace {

void PlayState(const Ref<Animator>& animator, const char* state) {
    if (animator && animator->HasState(state)) {
        animator->Play(state);
    }
}
}  // namespace

Vec3 StepToward(const Vec3& from, const Vec3& target, float step) {
    const Vec3 towards = target - from;
    const float distance = glm::length(towards);
    // The first branch prevents overshooting and also catches a distance of zero, which the
    // division could not take. With a step of 0.32, a target 3 units off gives a move of 0.32,
    // while one 0.2 off is landed on exactly.
    return distance <= step ? target : from + towards / distance * step;
}

void Enemy::Update() {
    if (!_chase || !player) {
        return;
    }
    Transform& own = transform();
    const Vec3 from = own.position();
    const Vec3 target{player->position().x, from.y, player->position().z};
    // Scaling by frame time keeps the pace independent of the frame rate: 20 units a second over
    // 0.02 s is a step of 0.4.
    own.SetPosition(StepToward(from, target, chaseSpeed * Time::deltaTime()));
}

void Enemy::ChasePlayer() {
    PlayState(animator, "Walking");
    _chase = true;
    PlayCue(&SoundControl::boss_chase, 1.0f);
}

void Enemy::Escape() {
    PlayState(animator, "Walking");
    const Ref<GameObject> self(&gameObject());
    TweenAlongPath(transform(), path, kEscapeSeconds, PathType::Linear, 10)
        .SetEase(Ease::Linear)
        .SetLookAhead(0.1f)
        .OnComplete([self] {
            // This runs seconds after Escape returned, so the reference is tested before use.
            if (self) {
                KillTweens(&self->transform());
                self->SetActive(false);
            }
        });
}

void Enemy::OnCollisionEnter(const Collision& collision) {
    if (!EnteringBody(collision).CompareTag(Tags::Player)) {
        return;
    }
    Log::Info("kill Player");
    if (PlayerController::instance) {
        PlayerController::instance->Die();
    }
    _chase = false;
    PlayState(animator, "Idle");
}

void Dead::OnTriggerEnter(Collider& other) {
    Touched(EnteringBody(other));
}

void Dead::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject != nullptr) {
        Touched(EnteringBody(collision));
    }
}

void Dead::Touched(const GameObject& other) const {
    if (other.CompareTag(Tags::Player)) {
        SceneManager::LoadScene(static_cast<int>(SceneEnum::Splash));
    } else if (other.CompareTag(Tags::Boss)) {
        // The tag alone is not enough: a tagged body without the component is left as it is.
        if (auto* boss = other.GetComponent<Boss>()) {
            boss->Die();
        }
    }
}

void RegisterChasers() {
    TypeRegistry::Register<Enemy>("Enemy", [](auto& type) {
        type.Field("animator", &Enemy::animator);
        type.Field("path", &Enemy::path);
        type.Field("player", &Enemy::player);
        type.Field("chaseSpeed", &Enemy::chaseSpeed);
        type.Method("ChasePlayer", &Enemy::ChasePlayer);
        type.Method("Escape", &Enemy::Escape);
    });
    TypeRegistry::Register<Dead>("Dead", [](auto&) {});
}

}  // namespace tollip::game
