/*
 * Drives a bird through two stages of pursuit: a tween along its route, whose completion sets
 * _chase, and then direct flight in Update. BirdStop ends either stage and is shared by door
 * contact and the catcher. The controller passes orders to its bird and publishes itself through
 * static references in Awake, so other code can reach it only after that.
 */
#include "game/enemies/EnemyBird.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/player/PlayerController.h"
#include "game/ui/CanvasController.h"

namespace tollip::game {
namespace {

constexpr float kCueVolume = 1.0f;

void Play(const Ref<Animator>& animator, const std::string& state) {
    if (animator) {
        animator->Play(state);
    }
}

// Takes a pointer to a member so that callers can name a clip without holding the SoundControl
// instance, which is looked up here and may be absent.
void PlayLoop(AudioClipRef SoundControl::*clip) {
    if (SoundControl* sound = SoundControl::instance.get()) {
        sound->PlayLoop(sound->*clip, kCueVolume);
    }
}

}  // namespace

// --- EnemyBird -----------------------------------------------------------------------------------

void EnemyBird::Awake() {
    _anim = Ref<Animator>(GetComponent<Animator>());
    if (path) {
        // The waypoints are stored before the component's tween is killed; Chase uses this copy on
        // every run.
        _pathArray = path->GetWaypoints();
        path->Kill();
    }
}

void EnemyBird::Start() {
    if (PlayerController::instance) {
        _player = Ref<Transform>(&PlayerController::instance->transform());
    }
}

// The neck turns whether or not a chase is on, while the body moves only in the second stage.
// Until a player is known, neither happens.
void EnemyBird::Update() {
    if (!_player) {
        return;
    }
    LookPlayer();
    if (_chase) {
        // Flies in all three axes, so the bird also climbs or dives to the player's height.
        // MoveTowards stops at the target: at 20 units a second a 0.05 s frame covers at most 1
        // unit.
        transform().SetPosition(
            mathf::MoveTowards(transform().position(), _player->position(), kFlySpeed * Time::deltaTime()));
    }
}

void EnemyBird::LookPlayer() {
    if (neck && _player) {
        neck->LookAt(*_player);
    }
}

void EnemyBird::Chase() {
    if (CanvasController::instance) {
        CanvasController::instance->NotifyCareful(chicken);
    }
    PlayLoop(&SoundControl::boss_chase);
    Vibration::Vibrate(kVibrationMs);
    // Detached from its parent, the bird is no longer carried along by the parent's movement while
    // it runs the route.
    transform().SetParent(nullptr);
    Play(_anim, "Walking");
    // The same argument has two meanings, chosen by moveSpeed: 22 units a second, or 5 seconds in
    // all. A route of 44 units takes 2 s in the first case and 5 s in the second. SetSpeedBased
    // below must get the same flag, or the number would be read in the wrong unit.
    TweenHandle route = TweenAlongPath(transform(), _pathArray, moveSpeed ? kRouteSpeed : kRouteSeconds);
    route.SetSpeedBased(moveSpeed).SetEase(Ease::Linear).OnComplete([self = Ref<EnemyBird>(this)] {
        if (self) {
            self->_chase = true;
        }
    });
}

void EnemyBird::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject == nullptr) {
        return;
    }
    const GameObject& other = EnteringBody(collision);
    if (other.CompareTag(Tags::Player)) {
        if (PlayerController::instance) {
            PlayerController::instance->Die();
        }
    } else if (other.CompareTag(Tags::Door)) {
        BirdStop();
    }
}

// Both the tween and the flag have to go: killing the tween ends a bird still on its route, and
// clearing _chase ends one already in flight.
void EnemyBird::BirdStop() {
    if (SoundControl::instance) {
        SoundControl::instance->StopLoop();
    }
    Play(_anim, "Idle");
    KillTweens(&transform());
    _chase = false;
}

void EnemyBird::Die() {
    // The whole call is dropped when the player is near, not postponed: at 4.9 units nothing
    // happens, at exactly 5 the bird dies. With no player known the distance is not tested.
    if (_player && glm::distance(transform().position(), _player->position()) < kSafeDistance) {
        return;
    }
    PlayCue(&SoundControl::enemy_die, kCueVolume);
    KillTweens(&transform());
    DelayedCall(kDieSeconds, [self = Ref<EnemyBird>(this)] {
        if (self) {
            self->gameObject().SetActive(false);
        }
    });
}

void EnemyBird::AppearChapterOne() {
    PlayLoop(&SoundControl::boss_start_chase);
}

// --- EnemyController -----------------------------------------------------------------------------

void EnemyController::Awake() {
    // One object is published under two types, so callers that know only the base class reach the
    // same controller. A later Awake replaces both references.
    instance = Ref<EnemyController>(this);
    controller = Ref<EnemyControllerBase>(this);
}

void EnemyController::OnEnable() {
    PlayLoop(&SoundControl::boss_start_chase);
}

void EnemyController::Chase() {
    if (bird) {
        bird->Chase();
    }
}

void EnemyController::KillBird() {
    if (bird) {
        bird->Die();
    }
}

// --- EnemyCatch ----------------------------------------------------------------------------------

void EnemyCatch::PushDecor() {
    if (push) {
        Play(animator, push->name());
    }
}

void EnemyCatch::OnTriggerEnter(Collider& other) {
    if (!EnteringBody(other).CompareTag(Tags::Boss) || !enemyBird) {
        return;
    }
    PlayCue(&SoundControl::catch_chicken, kCueVolume);
    // Stopping comes first, since a running route or flight would go on moving the bird after it
    // was attached.
    enemyBird->BirdStop();
    enemyBird->transform().SetParent(&transform());
    if (withdraw) {
        Play(animator, withdraw->name());
    }
    // Set after the parent, so the offset is measured from the catcher and the bird then travels
    // with it.
    enemyBird->transform().SetLocalPosition(kHeldAt);
}

void RegisterEnemyBird() {
    TypeRegistry::Register<EnemyBird>("EnemyBird", [](auto& type) {
        type.Field("chicken", &EnemyBird::chicken);
        type.Field("moveSpeed", &EnemyBird::moveSpeed);
        type.Field("path", &EnemyBird::path, kRequired);
        type.Field("neck", &EnemyBird::neck);
        type.Method("Chase", &EnemyBird::Chase);
        type.Method("BirdStop", &EnemyBird::BirdStop);
        type.Method("Die", &EnemyBird::Die);
        type.Method("AppearChapterOne", &EnemyBird::AppearChapterOne);
        type.Method("LookPlayer", &EnemyBird::LookPlayer);
    });
    TypeRegistry::Register<EnemyController, EnemyControllerBase>("EnemyController", [](auto& type) {
        type.Field("bird", &EnemyController::bird, kRequired);
        type.Field("animator", &EnemyController::animator);
    });
    TypeRegistry::Register<EnemyCatch>("EnemyCatch", [](auto& type) {
        type.Field("animator", &EnemyCatch::animator);
        type.Field("push", &EnemyCatch::push);
        type.Field("withdraw", &EnemyCatch::withdraw);
        type.Field("enemyBird", &EnemyCatch::enemyBird, kRequired);
        type.Method("PushDecor", &EnemyCatch::PushDecor);
    });
}

}  // namespace tollip::game
