#pragma once
// LuckyWheel: the popup with a wheel of gift slots and a pointer that spins to one of them and
// pays out toys. It opens after every third toy panel and on every third mission entry.
//
// One spin is free; after it the free spin cools down for 600 s, shown as mm:ss, and meanwhile a
// spin can be had for a rewarded video. No spin of either kind starts while one runs, so a
// double press spins once. The cooldown keeps counting while the popup is hidden (hiding only
// switches its background and panel), but not across a scene load: a wheel made while the free
// spin is used up counts the whole 600 s again.
//
// A spin draws a slot from 1 to numberGift - 1 (slot 0 never wins) and turns the pointer, about
// its z axis, through whole turns to that slot's angle, slot x 360 / numberGift from the wheel's
// zero, whatever angle it started from. The gift table:
//
//   slot 1, 2, 5   a random toy from 1 to 10, 0 to 2 of it (0: "wish_luck_time", nothing)
//   slot 3         toy 4 x 1      slot 4   toy 3 x 2
//   slot 6         toy 5 x 1      slot 7   toy 8 x 2
//
// The wheel draws from a generator of its own, seeded from the clock when it is made, so what it
// pays does not depend on how many random numbers the rest of the level used before the spin.
// The screen shows the pointer as a tip on a ring (`pointerTip`) and lights the mark of the slot
// it points at (`slotMarks`, one per slot).

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

class LuckyWheel : public BasePopup {
  public:
    int numberGift = 8;
    float timeRotate = 4.0f;          // seconds a spin lasts
    float numberCircleRotate = 5.0f;  // whole turns before it stops
    Ref<Transform> pointer;
    AnimationCurve curve;  // spin progress over normalised time; empty: an ease-out
    Ref<ButtonEffectLogic> btnFree;
    Ref<ButtonEffectLogic> btnAds;
    Ref<Text> txtTimeFree;
    Ref<GameObject> decor;  // hidden while the wheel spins
    Ref<RectTransform> pointerTip;
    float tipRadius = 250.0f;
    std::vector<Ref<GameObject>> slotMarks;

    static constexpr float Circle = 360.0f;
    static constexpr float kFreeSpinSeconds = 600.0f;

    struct Gift {
        int idToy = 0;
        int count = 0;  // 0: nothing won
    };

    // Keeps the authored background and panel; binds the two buttons and resumes the cooldown.
    void Awake() override;
    void OnDisable() override;

    // The free spin; nothing while a spin runs.
    void CheckSpinFree();
    // The spin for a rewarded video; nothing while a spin runs.
    void SpinAds();

    // A slot from 1 to numberGift - 1, each as likely.
    int DrawSlot();
    // What a slot pays; the random slots draw their toy and count here.
    Gift GiftFor(int slot);
    // Pays slot's gift: the notice and the toys, or "wish_luck_time".
    void ReceiveGift(int slot);
    // Starts the generator again from `seed`.
    void Seed(uint64_t seed) { rng_.seed(seed); }

    bool spinning() const { return _spinning; }
    float cooldownLeft() const { return _curTimeSpin; }
    // The slot the pointer points at now, 0 to numberGift - 1.
    int PointedSlot() const;
    // "mm:ss" of whole seconds: 600 is "10:00", 599 "09:59".
    static std::string FormatCooldown(float seconds);

  private:
    void SetBtn(bool free);
    void StartSpin();
    Coroutine RotateWheel();
    Coroutine CountDownFreeSpin();
    void ShowPointer();
    float Progress(float normalizedTime) const;

    float _angleOfOneGift = 45.0f;
    float _curTime = 0.0f;
    bool _spinning = false;
    float _timeSpin = kFreeSpinSeconds;
    float _curTimeSpin = kFreeSpinSeconds;
    std::mt19937 rng_;
    CoroutineHandle countdown_;
};

}  // namespace tollip::game
