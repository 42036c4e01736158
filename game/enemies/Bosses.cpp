#include "game/enemies/Bosses.h"

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/nav/NavMesh.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/player/PlayerController.h"

namespace tollip::game {
namespace {

// How far from the boss the navigation mesh must reach for its agent to stand on it.
constexpr float kOnMeshReach = 2.0f;

void SetGravity(Rigidbody* body, bool on) {
    if (body != nullptr) {
        body->SetUseGravity(on);
        if (!on) {
            body->SetVelocity(Vec3(0.0f));
        }
    }
}

// The mesh is built from what is lit when the scene starts, which need not include this boss's
// room: it is built again, from the rooms lit now, when the boss first needs it here.
void EnsureMeshUnder(const Vec3& position) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, kOnMeshReach)) {
        NavMesh::Build();
    }
}
}  // namespace

void Boss::Start() {
    _rigid = Ref<Rigidbody>(GetComponent<Rigidbody>());
    if (PlayerController::instance) {
        _player = Ref<Transform>(&PlayerController::instance->transform());
    }
    if (agent) {
        agent->speed = chaseSpeed;
        agent->SetEnabled(false);
    }
}

void Boss::Update() {
    if (_chase && agent && agent->enabled() && _player) {
        agent->SetDestination(_player->position());
    }
}

void Boss::ChasePlayer() {
    Log::Info("anim walk");
    if (SoundControl::instance) {
        SoundControl::instance->PlayLoop(SoundControl::instance->boss_chase, 1.0f);
    }
    if (!jump) {
        Chase();
        return;
    }
    // The jump's tween carries the body; gravity would only pile up speed against it.
    SetGravity(_rigid.get(), false);
    const Ref<Boss> self(this);
    TweenLocalJump(transform(), posChase, kJumpPower, 1, kJumpSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) {
                self->Chase();
            }
        });
}

void Boss::Chase() {
    KillTweens(&transform());
    if (agent) {
        EnsureMeshUnder(transform().position());
        agent->SetEnabled(true);
    }
    SetGravity(_rigid.get(), false);
    // A giant gliding at the player in its idle pose reads as broken; it walks.
    if (anim && walk && anim->HasState(walk->name())) {
        anim->Play(walk->name());
    }
    _chase = true;
}

void Boss::Die() {
    _chase = false;
    Log::Info("boss die");
}

void Boss::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject != nullptr) {
        Touched(EnteringBody(collision));
    }
}

void Boss::OnTriggerEnter(Collider& other) {
    Touched(EnteringBody(other));
}

void Boss::Touched(const GameObject& other) {
    if (other.CompareTag(Tags::Player)) {
        if (PlayerController::instance) {
            PlayerController::instance->Die();
        }
    } else if (other.CompareTag(Tags::Glasses)) {
        if (auto* pane = other.GetComponent<BreakObject>()) {
            pane->Broken();
        }
    } else if (other.CompareTag(Tags::TriggerBoss)) {
        if (_rigid) {
            // A body held still for long has gone to sleep; it must feel its weight at once.
            _rigid->SetUseGravity(true);
            _rigid->WakeUp();
        }
        if (SoundControl::instance) {
            SoundControl::instance->StopLoop();
        }
        if (agent) {
            agent->SetEnabled(false);
        }
    }
}

void RoomBoss::Start() {
    if (boss) {
        if (auto* body = boss->GetComponent<Rigidbody>()) {
            body->SetUseGravity(false);
        }
    }
}

void TrapDoor::OnTriggerEnter(Collider& other) {
    Touched(EnteringBody(other));
}

void TrapDoor::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject != nullptr) {
        Touched(EnteringBody(collision));
    }
}

void TrapDoor::Touched(const GameObject& other) {
    if (_open || !other.CompareTag(Tags::Boss)) {
        return;
    }
    _open = true;
    if (floor) {
        floor->SetEnabled(false);
    }
    if (leaf) {
        TweenLocalRotate(*leaf, openAngle, kSwingSeconds).SetEase(Ease::InQuad);
    }
    PlayCue(&SoundControl::broken_door, 1.0f);
}

void GlassPane::Broken() {
    PlayCue(&SoundControl::broken_glasses, 1.0f);
    gameObject().SetActive(false);
}

void RegisterBosses() {
    TypeRegistry::Register<Boss>("Boss", [](auto& type) {
        type.Field("walk", &Boss::walk);
        type.Field("agent", &Boss::agent, kRequired);
        type.Field("anim", &Boss::anim);
        type.Field("jump", &Boss::jump);
        type.Field("posChase", &Boss::posChase);
        type.Field("chaseSpeed", &Boss::chaseSpeed);
        type.Method("ChasePlayer", &Boss::ChasePlayer);
        type.Method("Die", &Boss::Die);
    });
    TypeRegistry::Register<RoomBoss>("RoomBoss", [](auto& type) {
        type.Field("boss", &RoomBoss::boss, kRequired);
        type.Field("onStartRoom", &RoomBoss::onStartRoom);
    });
    TypeRegistry::Register<TrapDoor>("TrapDoor", [](auto& type) {
        type.Field("floor", &TrapDoor::floor, kRequired);
        type.Field("leaf", &TrapDoor::leaf);
        type.Field("openAngle", &TrapDoor::openAngle);
    });
    TypeRegistry::Register<GlassPane, BreakObject>("GlassPane", [](auto&) {});
}

}  // namespace tollip::game
