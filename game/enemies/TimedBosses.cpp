/*
 * Runs two bosses that count down in a coroutine, break out and then pursue the player. The
 * trigger method starts the coroutine once, the coroutine finally raises _attacking, and Update
 * walks the boss through Pursue until the player is reached. The second boss may first follow a
 * route, after which the player's distance decides between pursuit and death. Both share the
 * looping chase sound of SoundControl, which is why disabling either boss also stops it.
 */
#include "game/enemies/TimedBosses.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/enemies/Chasers.h"
#include "game/player/PlayerController.h"

namespace tollip::game {
namespace {

constexpr float kKillDistance = 1.0f;
constexpr int kSecondsPerHour = 3600;

void PlayClip(const Ref<Animator>& animator, const ClipRef& clip) {
    if (animator && clip) {
        animator->Play(clip->name());
    }
}

void StartBossLoop() {
    if (SoundControl::instance) {
        SoundControl::instance->PlayLoop(SoundControl::instance->boss_chase, 1.0f);
    }
}

void StopBossLoop() {
    if (SoundControl::instance) {
        SoundControl::instance->StopLoop();
    }
}

void ShowCount(const Ref<Text>& text, int seconds) {
    if (text) {
        text->text = CountdownText(seconds);
    }
}

void HideCount(const Ref<Text>& text) {
    if (text) {
        text->gameObject().SetActive(false);
    }
}

const Transform* PlayerBody() {
    return PlayerController::instance ? &PlayerController::instance->transform() : nullptr;
}

// One frame of the walk at the player; kills and returns false once the player is reached.
bool Pursue(Transform& boss, float speed) {
    const Transform* player = PlayerBody();
    if (player == nullptr) {
        // With no player there is nobody to reach, so the pursuit stays on and waits in place.
        return true;
    }
    if (!PursueStep(boss, player->position(), speed, Time::deltaTime())) {
        return true;
    }
    // The false returned next is stored in _attacking by the callers, so Die is called once per
    // pursuit and not on every frame spent beside the player.
    PlayerController::instance->Die();
    return false;
}
}  // namespace

std::string CountdownText(int seconds) {
    // Adding an hour before the second modulo brings negative values into range: 3725 wraps to 125
    // and shows as 02:05, while -1 wraps to 3599 and shows as 59:59. The result stays within five
    // characters, which fit the buffer with the terminator.
    const int withinHour = ((seconds % kSecondsPerHour) + kSecondsPerHour) % kSecondsPerHour;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", withinHour / 60, withinHour % 60);
    return text;
}

// Moves the boss first and then measures, so the answer belongs to the new position. At speed 5
// over 0.1 s, a player 1.2 units away on the level is left 0.7 away, which is under 1 and counts
// as reached. Height plays no part in this, so a player directly above is reached as well.
bool PursueStep(Transform& boss, const Vec3& player, float speed, float seconds) {
    const Vec3 from = boss.position();
    const Vec3 target{player.x, from.y, player.z};
    const Vec3 at = StepToward(from, target, speed * seconds);
    boss.SetPosition(at);
    // The look uses the player's real height, so the boss can tilt up or down. When both positions
    // practically coincide there is no direction to look in.
    if (glm::length(player - at) > 1e-5f) {
        boss.LookAt(player);
    }
    return glm::length(target - at) < kKillDistance;
}

// --- WubboBoss -----------------------------------------------------------------------------------

void WubboBoss::Awake() {
    anim = Ref<Animator>(GetComponent<Animator>());
}

void WubboBoss::OnPlayerTriggerMission() {
    if (_active) {
        return;
    }
    // Set before the coroutine starts, so further triggers do not begin a second countdown on the
    // same `second`.
    _active = true;
    StartCoroutine(IEActive());
}

Coroutine WubboBoss::IEActive() {
    co_await WaitForSeconds(kDelaySeconds);
    PlayClip(cage_anim, cage_close);
    StartBossLoop();
    while (second > 0) {
        // Tested before the count goes down, so the starting value can punch as well. If
        // kPunchEvery were 5, a start of 10 would punch at 10 and at 5; zero is never tested
        // because the loop has ended.
        if (second % kPunchEvery == 0) {
            PlayClip(anim, punch_anim);
            if (slash_fx) {
                slash_fx->Play();
            }
        }
        ShowCount(txt_second, second);
        co_await WaitForSeconds(1.0);
        --second;
    }
    PlayClip(anim, shoot_anim);
    PlayClip(cage_anim, cage_break);
    PlayCue(&SoundControl::barrier_broken, 1.0f);
    StopBossLoop();
    HideCount(txt_second);
    co_await WaitForSeconds(kBrokenOutSeconds);
    PlayClip(anim, move_anim);
    // From here Update moves the boss. Raising the flag only after the pause keeps it in place
    // while the cage breaks.
    _attacking = true;
}

void WubboBoss::Update() {
    if (_attacking) {
        _attacking = Pursue(transform(), move_speed);
    }
}

void WubboBoss::OnDisable() {
    // Covers a boss switched off during its countdown, before the coroutine gets to stop the sound
    // itself.
    StopBossLoop();
}

// --- BirdEggBoss ---------------------------------------------------------------------------------

void BirdEggBoss::Awake() {
    // Hidden until the countdown begins; IEActive shows it after the first delay.
    if (canvas) {
        canvas->SetActive(false);
    }
}

void BirdEggBoss::OnPlayerTriggerMission() {
    if (_active) {
        return;
    }
    _active = true;
    StartCoroutine(IEActive());
}

Coroutine BirdEggBoss::IEActive() {
    co_await WaitForSeconds(kDelaySeconds);
    if (canvas) {
        canvas->SetActive(true);
    }
    StartBossLoop();
    while (second > 0) {
        ShowCount(txt_second, second);
        co_await WaitForSeconds(1.0);
        --second;
    }
    // Unlike the caged boss, this one leaves the chase sound running through the breakout; Dead or
    // OnDisable ends it.
    PlayCue(&SoundControl::barrier_broken, 1.0f);
    HideCount(txt_second);
    if (barrier) {
        barrier->SetActive(false);
    }
    co_await WaitForSeconds(kBrokenOutSeconds);
    // Dead may have been called during the waits above, and going on would send a sinking boss
    // along its route.
    if (_dead) {
        co_return;
    }
    if (anim) {
        anim->SetEnabled(true);
        PlayClip(anim, move_anim);
        // The model's offset and rotation are reset relative to its parent, so the route and the
        // pursuit, which move the boss itself, start from a known pose.
        anim->transform().SetLocalPosition({0.0f, 1.45f, 0.0f});
        anim->transform().SetLocalRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    std::vector<Vec3> route;
    for (const Ref<Transform>& point : path) {
        // Empty entries are dropped, and the route runs through the remaining points in their
        // order.
        if (point) {
            route.push_back(point->position());
        }
    }
    const Transform* player = PlayerBody();
    if (player == nullptr) {
        co_return;
    }
    // A player already close by is attacked at once and the route is left out.
    if (glm::length(player->position() - transform().position()) < kNearPlayer) {
        _attacking = true;
        co_return;
    }
    _route = TweenAlongPath(transform(), route, move_speed, PathType::Linear, 10)
                 .SetSpeedBased()
                 .SetEase(Ease::Linear)
                 .SetLookAhead(0.01f)
                 .OnComplete([this] { AfterRoute(); });
}

// Decides once, at the end of the route: a player beyond kFarPlayer has got away and the boss
// dies, otherwise the pursuit begins. With no player it also takes the pursuit branch, where
// Pursue simply waits.
void BirdEggBoss::AfterRoute() {
    const Transform* player = PlayerBody();
    if (player != nullptr && glm::length(player->position() - transform().position()) > kFarPlayer) {
        Dead();
    } else {
        _attacking = true;
    }
}

void BirdEggBoss::Update() {
    if (_attacking) {
        _attacking = Pursue(transform(), move_speed);
    }
}

void BirdEggBoss::OnTriggerEnter(Collider& other) {
    // Compares the object itself, not a tag, so other triggers on the way have no effect.
    if (dead_trigger && &other.gameObject() == dead_trigger.get()) {
        Dead();
    }
}

void BirdEggBoss::Dead() {
    if (_dead) {
        return;
    }
    // Set first, because the trigger, the route's end and outside callers can all arrive here; the
    // later ones return at the check above.
    _dead = true;
    // A route cut short must not hand the boss back to the pursuit when it would have ended.
    _route.Kill();
    StopBossLoop();
    // Speed based, so the time to sink depends on the height: from 6 units above kSinkTo at a
    // speed of 3 it takes 2 s. The delayed call below hides the boss after its own fixed time,
    // whether or not it has arrived.
    TweenMoveY(transform(), kSinkTo, move_speed).SetSpeedBased().SetEase(Ease::Linear);
    // Stops Update from walking the boss after the player while it sinks.
    _attacking = false;
    const Ref<GameObject> self(&gameObject());
    DelayedCall(kGoneAfterSeconds, [self] {
        if (self) {
            self->SetActive(false);
        }
    });
}

void BirdEggBoss::OnDisable() {
    StopBossLoop();
}

void RegisterTimedBosses() {
    TypeRegistry::Register<WubboBoss>("WubboBoss", [](auto& type) {
        type.Field("second", &WubboBoss::second);
        type.Field("move_speed", &WubboBoss::move_speed);
        type.Field("txt_second", &WubboBoss::txt_second, kRequired);
        type.Field("punch_anim", &WubboBoss::punch_anim);
        type.Field("shoot_anim", &WubboBoss::shoot_anim);
        type.Field("move_anim", &WubboBoss::move_anim);
        type.Field("cage_anim", &WubboBoss::cage_anim);
        type.Field("cage_close", &WubboBoss::cage_close);
        type.Field("cage_break", &WubboBoss::cage_break);
        type.Field("slash_fx", &WubboBoss::slash_fx);
        type.Field("cage", &WubboBoss::cage);
        type.Method("OnPlayerTriggerMission", &WubboBoss::OnPlayerTriggerMission);
    });
    TypeRegistry::Register<BirdEggBoss>("BirdEggBoss", [](auto& type) {
        type.Field("second", &BirdEggBoss::second);
        type.Field("move_speed", &BirdEggBoss::move_speed);
        type.Field("canvas", &BirdEggBoss::canvas, kRequired);
        type.Field("txt_second", &BirdEggBoss::txt_second, kRequired);
        type.Field("move_anim", &BirdEggBoss::move_anim);
        type.Field("anim", &BirdEggBoss::anim);
        type.Field("path", &BirdEggBoss::path);
        type.Field("dead_trigger", &BirdEggBoss::dead_trigger);
        type.Field("barrier", &BirdEggBoss::barrier);
        type.Method("OnPlayerTriggerMission", &BirdEggBoss::OnPlayerTriggerMission);
        type.Method("Dead", &BirdEggBoss::Dead);
    });
}

}  // namespace tollip::game
