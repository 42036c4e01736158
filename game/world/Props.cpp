/*
 * Drives the small moving props and binds their fields and methods to the type registry. Block
 * looks up the player and its parent's animator once in Start, and its collision handlers then
 * attach the player to the block and detach them again. ScrollTexture works out its offset anew in
 * Update, Egge sets a launch velocity on its own body, and DecorHorror opens a door, tweens a
 * creature out and leaves the closing to a coroutine.
 */
#include "game/world/Props.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/player/PlayerController.h"
#include "game/world/Doors.h"

namespace tollip::game {

void Block::Start() {
    // The lookup happens only here: if no player exists when Start runs, _player stays empty and
    // the block never carries anyone or raises onCollision.
    if (PlayerController::instance) {
        _player = Ref<Transform>(&PlayerController::instance->transform());
    }
    if (Transform* parent = transform().parent()) {
        _animator = Ref<Animator>(parent->gameObject().GetComponent<Animator>());
    }
    const ClipRef& clip = opposite ? clip1 : clip2;
    if (_animator && clip) {
        _animator->Play(clip->name());
    }
}

void Block::OnCollisionEnter(const Collision& collision) {
    if (!EnteringBody(collision).CompareTag(Tags::Player) || !_player) {
        return;
    }
    _player->SetParent(&transform());
    if (rideOnLanding && _animator && !_ridden) {
        _ridden = true;
        _animator->Play(rideOnLanding->name());
    }
    onCollision.Invoke();
}

void Block::OnCollisionExit(const Collision& collision) {
    // A player who steps straight onto another block may already be its child when this exit
    // arrives. Without the parent test, the late exit would detach them from the block they now
    // stand on.
    if (EnteringBody(collision).CompareTag(Tags::Player) && _player && _player->parent() == &transform()) {
        _player->SetParent(nullptr);
    }
}

void ScrollTexture::Start() {
    rend = Ref<MeshRenderer>(GetComponent<MeshRenderer>());
}

void ScrollTexture::Update() {
    if (!rend) {
        return;
    }
    // Computed from the clock rather than added up frame by frame, so frame rate does not matter:
    // at speed 0.5, a time of 3 seconds gives an offset of 1.5.
    offset = Vec2(Time::time() * speed, 0.0f);
    if (const MaterialRef& material = rend->material()) {
        material->SetTextureOffset(material_property::kMainTexture, offset);
    }
}

void Egge::TouchButtonTop() {
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetVelocity(kLaunch);
    }
}

void DecorHorror::PlayHorror() {
    if (door) {
        door->OpenDoor();
    }
    PlayCue(&SoundControl::moster_growl, 1.0f);
    // The leap takes 0.2 s and CloseLater waits 1 s from the same moment, so the creature stands
    // out for about 0.8 s before the door starts to close.
    if (boss) {
        TweenLocalMove(*boss, posOutLocal, kLeapSeconds).SetEase(Ease::Linear);
    }
    StartCoroutine(CloseLater());
}

Coroutine DecorHorror::CloseLater() {
    co_await WaitForSeconds(kShutSeconds);
    if (door) {
        door->CloseDoor();
    }
}

void RegisterProps() {
    TypeRegistry::Register<Block>("Block", [](auto& type) {
        type.Field("opposite", &Block::opposite);
        type.Field("clip1", &Block::clip1);
        type.Field("clip2", &Block::clip2);
        type.Field("onCollision", &Block::onCollision);
        type.Field("rideOnLanding", &Block::rideOnLanding);
    });
    TypeRegistry::Register<ScrollTexture>("ScrollTexture",
                                          [](auto& type) { type.Field("speed", &ScrollTexture::speed); });
    TypeRegistry::Register<Egge>("Egge",
                                 [](auto& type) { type.Method("TouchButtonTop", &Egge::TouchButtonTop); });
    TypeRegistry::Register<DecorHorror>("DecorHorror", [](auto& type) {
        type.Field("door", &DecorHorror::door, kRequired);
        type.Field("boss", &DecorHorror::boss, kRequired);
        type.Field("posOutLocal", &DecorHorror::posOutLocal);
        type.Method("PlayHorror", &DecorHorror::PlayHorror);
    });
}

}  // namespace tollip::game
