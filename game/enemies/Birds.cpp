/*
 * Runs two egg puzzles of the same shape: picking up eggs raises a counter, reaching five sets a
 * full flag, and each later use lowers the counter until a use at zero triggers the ending. The
 * full flag stays set while the counter falls, which lets one counter serve both phases. The
 * pick-up row registered at the end hands an egg to one bird by chapter, through the static
 * instance set in Awake.
 */
#include "game/enemies/Birds.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/PrefsData.h"
#include "game/core/SoundCues.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
namespace {

constexpr float kPickVolume = 0.5f;

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

// --- Bird ----------------------------------------------------------------------------------------

void Bird::Awake() {
    if (egges) {
        _eggScale = egges->transform().localScale();
    }
    SetActive(card, false);
    SetActive(egges, false);
    instance = Ref<Bird>(this);
    _isEnableCard = false;
    IsFullEgees = false;
    currentNumberEgges = 0;
}

void Bird::AddNumberEgges() {
    ++currentNumberEgges;
    // A sixth egg picked up before any feeding leaves the flag set and makes the count 6, so the
    // bird then takes six feedings before the card.
    if (currentNumberEgges == kMaxEgges) {
        IsFullEgees = true;
    }
}

void Bird::IsPickUp() {
    // isScaleEgge blocks a second feeding while one runs; otherwise another egg would be taken and
    // the end of the first would hide the model mid-shrink.
    if (_isEnableCard || !IsFullEgees || isScaleEgge) {
        return;
    }
    if (currentNumberEgges <= 0) {
        Complete();
        return;
    }
    PlayCue(&SoundControl::pick_item, kPickVolume);
    isScaleEgge = true;
    --currentNumberEgges;
    auto fed = [self = Ref<Bird>(this)] {
        if (self) {
            self->isScaleEgge = false;
            SetActive(self->egges, false);
        }
    };
    // Without an egg model the timer alone clears isScaleEgge, which keeps the same pace of
    // feeding.
    if (!egges) {
        DelayedCall(kFeedSeconds, fed, false);
        return;
    }
    egges->SetActive(true);
    // The previous feeding left the scale at zero, so the size saved in Awake is restored first.
    egges->transform().SetLocalScale(_eggScale);
    TweenScale(egges->transform(), 0.0f, kFeedSeconds).OnComplete(fed);
}

void Bird::Complete() {
    StartCoroutine(IEEyeGlow());
    SetActive(card, true);
    _isEnableCard = true;
    onComplete.Invoke();
}

Coroutine Bird::IEEyeGlow() {
    const MaterialRef eyes = eyeBird ? eyeBird->material() : nullptr;
    for (int step = 1; step <= kEyeSteps; ++step) {
        // Waiting first puts the first red at 0.5 s; odd steps are red and even ones black, so
        // step 30, at 15 s, leaves the eyes black.
        co_await WaitForSeconds(kEyeStepSeconds);
        if (eyes) {
            eyes->SetColor(step % 2 == 1 ? Color(1, 0, 0, 1) : Color(0, 0, 0, 1));
        }
    }
}

// --- CageBird ------------------------------------------------------------------------------------

void CageBird::Awake() {
    instance = Ref<CageBird>(this);
    for (const Ref<GameObject>& egg : eggsInBox) {
        SetActive(egg, false);
    }
    _isFull = false;
    _curEgg = 0;
    if (bird) {
        bird->Play("Idle");
    }
}

void CageBird::AddEgg() {
    ++_curEgg;
    if (_curEgg >= kMaxEgg) {
        Log::Info("check", this);
        _isFull = true;
    }
}

void CageBird::IsPickUp() {
    if (!_isFull) {
        Log::Info("check", this);
        return;
    }
    if (_curEgg > 0) {
        PlayCue(&SoundControl::pick_item, kPickVolume);
        // Lowered before indexing: with five eggs held, the first use shows slot 4 and the fifth
        // shows slot 0. With six held, the first use gets index 5, beyond a five-egg box, and only
        // the count drops.
        --_curEgg;
        if (_curEgg < static_cast<int>(eggsInBox.size())) {
            SetActive(eggsInBox[static_cast<size_t>(_curEgg)], true);
        }
        return;
    }
    IntoCage();
    onComplete.Invoke();
    Log::Info("check", this);
}

void CageBird::IntoCage() {
    Log::Info("sound walk", this);
    if (!bird) {
        return;
    }
    bird->Play("Walking");
    TweenAlongPath(bird->transform(), path, kWalkSeconds, PathType::CatmullRom)
        .SetLookAhead(kLookAhead)
        .SetEase(Ease::Linear)
        .OnComplete([walker = Ref<Animator>(bird)] {
            if (walker) {
                walker->Play("Idle");
            }
        });
}

void CageBird::CloseDoorCage() {
    if (animDoorCage && closeCage) {
        animDoorCage->Play(closeCage->name());
    }
    Log::Info("sound close cage door", this);
    // Close waits out the clip before it sets the rotation, so the swing is not cut short; without
    // a clip the wait is 0 s.
    StartCoroutine(Close(closeCage ? closeCage->length() : 0.0f));
}

Coroutine CageBird::Close(float seconds) {
    co_await WaitForSeconds(seconds);
    if (animDoorCage) {
        animDoorCage->transform().SetLocalRotation(kIdentityRotation);
    }
}

void RegisterBirds() {
    TypeRegistry::Register<Bird>("Bird", [](auto& type) {
        type.Field("card", &Bird::card, kRequired);
        type.Field("egges", &Bird::egges);
        type.Field("eyeBird", &Bird::eyeBird);
        type.Field("onComplete", &Bird::onComplete);
        type.Method("IsPickUp", &Bird::IsPickUp);
        type.Method("AddNumberEgges", &Bird::AddNumberEgges);
        type.Method("Complete", &Bird::Complete);
    });
    TypeRegistry::Register<CageBird>("CageBird", [](auto& type) {
        type.Field("eggsInBox", &CageBird::eggsInBox);
        type.Field("bird", &CageBird::bird, kRequired);
        type.Field("path", &CageBird::path);
        type.Field("animDoorCage", &CageBird::animDoorCage);
        type.Field("closeCage", &CageBird::closeCage);
        type.Field("onComplete", &CageBird::onComplete);
        type.Method("AddEgg", &CageBird::AddEgg);
        type.Method("IsPickUp", &CageBird::IsPickUp);
        type.Method("CloseDoorCage", &CageBird::CloseDoorCage);
    });
    // The bird that was hit is ignored in favour of Bird::instance, the last one to wake; the cage
    // row below uses the component it is handed.
    CrosshairRows::Add(CrosshairRows::Carrying<Bird>(600, "Bird", [](Bird&, ControlCrosshair&) {
        if (Bird::instance) {
            Bird::instance->IsPickUp();
        }
    }));
    // The caged bird's egg box takes the eggs back from the hand button.
    CrosshairRows::Add(CrosshairRows::Carrying<CageBird>(
        610, "CageBird", [](CageBird& cage, ControlCrosshair&) { cage.IsPickUp(); }));
    CrosshairRows::AddPickUp(NameItem::egges, [](GameObject&, ControlCrosshair&) {
        // The chapter is read at each pick-up; in chapters other than 1 and 2, or without that
        // chapter's bird, the egg counts for neither.
        const int chapter = PrefsData::Chapter();
        if (chapter == 2 && CageBird::instance) {
            CageBird::instance->AddEgg();
        } else if (chapter == 1 && Bird::instance) {
            Bird::instance->AddNumberEgges();
        }
    });
}

}  // namespace tollip::game
