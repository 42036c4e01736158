/*
 * Runs three rooms' creatures on tweens, with a coroutine for the octopus. Route components serve
 * only as waypoint stores: each Start kills their own tweens, and RouteOf later reads the points
 * in world space for RunRoute to follow. Follow-up work such as hiding, closing a door or breaking
 * an object hangs on tween completion, so it happens only when a movement reaches its end.
 * Callbacks hold a reference to their creature and test it first, because they fire long after the
 * call that set them up. A new movement usually kills the tweens on the transform before it
 * starts.
 */
#include "game/enemies/Creatures.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/player/PlayerController.h"
#include "game/ui/CanvasController.h"
#include "game/world/Breakables.h"
#include "game/world/Doors.h"
#include "game/world/Television.h"

namespace tollip::game {
namespace {

void PlayState(const Ref<Animator>& animator, const std::string& state) {
    // A state the animator does not have is skipped, so a creature with a simpler controller keeps
    // its current animation.
    if (animator && animator->HasState(state)) {
        animator->Play(state);
    }
}

void PlayClip(const Ref<Animator>& animator, const ClipRef& clip) {
    if (clip) {
        PlayState(animator, clip->name());
    }
}

void KillOwnTween(const Ref<TweenPath>& path) {
    if (path) {
        path->Kill();
    }
}

// Runs `mover` through the route's waypoints from where it is, the way every creature of these
// rooms moves: straight segments, an even speed, turned to look a little ahead along the way.
TweenHandle RunRoute(Transform& mover, const std::vector<Vec3>& route, float durationOrSpeed) {
    return TweenAlongPath(mover, route, durationOrSpeed, PathType::Linear, JuanCat::kPathResolution)
        .SetEase(Ease::Linear)
        .SetLookAhead(JuanCat::kLookAhead);
}

}  // namespace

// Returns a copy, so converting the points leaves the component's own list as authored.
std::vector<Vec3> RouteOf(const TweenPath& path) {
    std::vector<Vec3> route = path.GetWaypoints();
    const Transform* parent = path.transform().parent();
    // Local points are relative to the path object's parent, not to the path object itself. With a
    // parent moved to (10, 0, 0), unrotated and unscaled, the local point (1, 0, 2) becomes (11,
    // 0, 2). Without a parent, local and world are the same and nothing needs converting.
    if (path.isLocal && parent != nullptr) {
        for (Vec3& point : route) {
            point = parent->TransformPoint(point);
        }
    }
    return route;
}

// --- the cat -------------------------------------------------------------------------------------

void JuanCat::Start() {
    // These components would otherwise play their own tweens; the waypoints stay readable for
    // Chase.
    for (const Ref<TweenPath>& path : pathNormal) {
        KillOwnTween(path);
    }
    KillOwnTween(pathChase);
}

void JuanCat::OnEnable() {
    PlayCue(&SoundControl::juan_chase, 1.0f);
    if (!pathNormal.empty()) {
        // The index starts at -1, so the first appearance picks route 0. With three routes the
        // sequence is 0, 1, 2, 0. An empty list leaves it at -1, which the range check in Chase
        // turns away.
        _countPath = (_countPath + 1) % static_cast<int>(pathNormal.size());
    }
    _speed += 1.0f;
}

// Relies on OnEnable having chosen the route and raised the speed for this appearance. Reaching
// the end deactivates the object, so the next activation goes through OnEnable again and moves on
// to the following route.
void JuanCat::Chase(bool chase) {
    if (chase) {
        onStartChase.Invoke();
        if (CanvasController::instance) {
            CanvasController::instance->NotifyCareful(juan);
        }
    }
    const TweenPath* route = nullptr;
    if (chase) {
        route = pathChase.get();
    } else if (_countPath >= 0 && _countPath < static_cast<int>(pathNormal.size())) {
        route = pathNormal[static_cast<size_t>(_countPath)].get();
    }
    if (route == nullptr) {
        return;
    }
    // A run still in progress would compete with the new one for the same transform.
    KillTweens(&transform());
    const std::vector<Vec3> waypoints = RouteOf(*route);
    if (!waypoints.empty()) {
        // The cat jumps to the first waypoint, because RunRoute starts from wherever the mover
        // stands.
        transform().SetPosition(waypoints.front());
    }
    // Being speed based, _speed is read as units per second rather than as a duration: at speed 6
    // a route of 30 units takes 5 s.
    RunRoute(transform(), waypoints, _speed).SetSpeedBased().OnComplete([self = Ref<JuanCat>(this), chase] {
        if (!self) {
            return;
        }
        if (chase) {
            // Listeners are told before the object is switched off, and only for a chase; an
            // ordinary route ends silently.
            self->onEndChase.Invoke();
        }
        self->gameObject().SetActive(false);
    });
}

void JuanCat::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject == nullptr || !collision.gameObject->CompareTag(Tags::Player)) {
        return;
    }
    // The cat stops where it made contact instead of running on through the player.
    KillTweens(&transform());
    PlayCue(&SoundControl::juan_kill, 1.0f);
    if (PlayerController::instance) {
        PlayerController::instance->Die();
    }
}

void JuanMove::Move() {
    if (objMove.empty()) {
        return;
    }
    PlayCue(&SoundControl::juan_appear, 1.0f);
    // _count survives between calls, so a walk resumes at the point it was heading for; the modulo
    // keeps it in range if the list has become shorter.
    _count %= static_cast<int>(objMove.size());
    if (const Ref<Transform>& point = objMove[static_cast<size_t>(_count)]) {
        WalkTo(*point);
    }
}

// Walks one leg and lets its completion start the next, which makes the endless tour a chain of
// tweens instead of a loop. The point's height is ignored, so the cat stays on its own level.
void JuanMove::WalkTo(const Transform& point) {
    Transform& own = transform();
    const Vec3 target{point.position().x, own.position().y, point.position().z};
    // Looking at the spot it already stands on would give no direction, so the turn is skipped for
    // a leg of practically no length.
    if (glm::length(target - own.position()) > 1e-4f) {
        own.LookAt(target);
    }
    TweenMove(own, target, kWalkSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<JuanMove>(this)] {
            if (!self) {
                return;
            }
            self->_count = (self->_count + 1) % static_cast<int>(self->objMove.size());
            // An empty entry in the list ends the chain here.
            if (const Ref<Transform>& next = self->objMove[static_cast<size_t>(self->_count)]) {
                self->WalkTo(*next);
            }
        });
}

void JuanMove::JuanChange() {
    PlayCue(&SoundControl::juan_change, 1.0f);
    if (skin) {
        skin->SetMaterials(red);
    }
    if (particle) {
        particle->Play();
    }
}

void JuanMove::OnDisable() {
    // Without this the chain of legs would keep moving a hidden cat.
    KillTweens(&transform());
}

// --- the octopus ---------------------------------------------------------------------------------

void Octopus::Start() {
    if (PlayerController::instance) {
        _player = Ref<Transform>(&PlayerController::instance->transform());
    }
    // The rise height is absolute in the parent's space and fixed once: a first spot at y -3 with
    // yIncrease 2 gives -1 for every later spot too, whatever its own y.
    _iShow = (locals.empty() ? transform().localPosition().y : locals.front().y) + yIncrease;
    StartCoroutine(Swim());
}

void Octopus::PlaySwim() {
    StartCoroutine(Swim());
}

// One pass moves to a random spot, bobs up and down, then pauses. The flag set by Atttack is
// looked at only between passes, so an attack never has its place changed halfway.
Coroutine Octopus::Swim() {
    bool first = true;
    while (gameObject().activeInHierarchy()) {
        if (_attacking) {
            // Let the attack play out where it happens before diving away.
            co_await WaitForSeconds(AttackSeconds());
            _attacking = false;
        }
        // The first pass surfaces where the octopus was placed; later ones pick a spot, possibly
        // the same one again.
        if (!first && !locals.empty()) {
            transform().SetLocalPosition(
                locals[static_cast<size_t>(Random::Range(0, static_cast<int>(locals.size())))]);
            if (_player) {
                const Vec3 at = transform().position();
                // Aiming at the player's x and z but its own height turns it without tilting it.
                transform().LookAt(Vec3{_player->position().x, at.y, _player->position().z});
            }
        }
        first = false;
        // Two yoyo loops are one second up and one back down. The shortest pause is 2.5 s, so the
        // octopus is down again before the next spot is chosen.
        TweenLocalMoveY(transform(), _iShow, kSurfaceSeconds).SetLoops(2, LoopType::Yoyo);
        PlayClip(animator, idle);
        co_await WaitForSeconds(Random::Range(kMinPause, kMaxPause));
    }
}

float Octopus::AttackSeconds() const {
    // Covers both stages, the rise and the clip that starts only after it; no clip counts as zero.
    return kAttackRiseSeconds + (attack ? attack->length() : 0.0f);
}

void Octopus::Atttack() {
    // The bobbing tween drives the same height and would pull against the rise.
    KillTweens(&transform());
    _attacking = true;
    TweenLocalMoveY(transform(), _iShow, kAttackRiseSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<Octopus>(this)] {
            if (!self) {
                return;
            }
            PlayClip(self->animator, self->attack);
            PlayCue(&SoundControl::octopus_atk, 1.0f);
            if (self->obj) {
                // Breaking waits for the rise to finish, so it falls together with the start of
                // the attack clip and its sound.
                self->obj->Broken();
            }
        });
}

// --- the scientist -------------------------------------------------------------------------------

void Scientist::Start() {
    KillOwnTween(pathRunHide);
    KillOwnTween(pathWatchTV);
}

void Scientist::WatchTV() {
    if (doorRoom) {
        doorRoom->OpenDoor();
    }
    // Without SetSpeedBased the number passed on is a duration, so the walk takes this long
    // whatever the route's length.
    Walk(pathWatchTV, kWatchTVSeconds, false);
}

void Scientist::RunHide() {
    PlayCue(&SoundControl::angry_scientist, 1.0f);
    Escape();
    Walk(pathRunHide, kRunHideSeconds, true);
}

void Scientist::Escape() {
    if (tv) {
        tv->Close();
    }
}

void Scientist::Walk(const Ref<TweenPath>& path, float seconds, bool shutDoorAtEnd) {
    PlayState(animator, "Walking");
    if (!path) {
        return;
    }
    // Being angered on the way to the television replaces that walk, so the two routes do not both
    // steer him.
    KillTweens(&transform());
    RunRoute(transform(), RouteOf(*path), seconds).OnComplete([self = Ref<Scientist>(this), shutDoorAtEnd] {
        if (!self) {
            return;
        }
        PlayState(self->animator, "Idle");
        // Only the run to hide closes the door; after the walk to the television it stays open.
        if (shutDoorAtEnd) {
            PlayCue(&SoundControl::after_scientist_close, 1.0f);
            if (self->doorRoom) {
                self->doorRoom->CloseDoor();
            }
        }
    });
}

void RegisterCreatures() {
    TypeRegistry::Register<JuanCat>("JuanCat", [](auto& type) {
        type.Field("juan", &JuanCat::juan);
        type.Field("pathNormal", &JuanCat::pathNormal);
        type.Field("pathChase", &JuanCat::pathChase);
        type.Field("onStartChase", &JuanCat::onStartChase);
        type.Field("onEndChase", &JuanCat::onEndChase);
        type.Method("Chase", &JuanCat::Chase);
    });
    TypeRegistry::Register<JuanMove>("JuanMove", [](auto& type) {
        type.Field("objMove", &JuanMove::objMove);
        type.Field("skin", &JuanMove::skin);
        type.Field("red", &JuanMove::red);
        type.Field("particle", &JuanMove::particle);
        type.Method("Move", &JuanMove::Move);
        type.Method("JuanChange", &JuanMove::JuanChange);
    });
    TypeRegistry::Register<Octopus>("Octopus", [](auto& type) {
        type.Field("obj", &Octopus::obj, kRequired);
        type.Field("animator", &Octopus::animator, kRequired);
        type.Field("idle", &Octopus::idle);
        type.Field("swim", &Octopus::swim);
        type.Field("attack", &Octopus::attack);
        type.Field("locals", &Octopus::locals);
        type.Field("yIncrease", &Octopus::yIncrease);
        type.Method("PlaySwim", &Octopus::PlaySwim);
        type.Method("Atttack", &Octopus::Atttack);
    });
    TypeRegistry::Register<Scientist>("Scientist", [](auto& type) {
        type.Field("pathRunHide", &Scientist::pathRunHide, kRequired);
        type.Field("pathWatchTV", &Scientist::pathWatchTV, kRequired);
        type.Field("animator", &Scientist::animator, kRequired);
        type.Field("tv", &Scientist::tv, kRequired);
        type.Field("doorRoom", &Scientist::doorRoom, kRequired);
        type.Method("RunHide", &Scientist::RunHide);
        type.Method("WatchTV", &Scientist::WatchTV);
        type.Method("Escape", &Scientist::Escape);
    });
    TypeRegistry::Register<Tollip>("Tollip", [](auto& type) { type.Method("Move", &Tollip::Move); });
}

}  // namespace tollip::game
