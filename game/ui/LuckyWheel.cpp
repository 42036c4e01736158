/*
 * Runs the gift wheel from button press to payout. A press on either button ends in StartSpin,
 * which raises _spinning and starts RotateWheel; that coroutine draws the slot first, then
 * animates the pointer towards it, and at the end pays the drawn slot. A second coroutine counts
 * the free spin down and swaps the buttons back when it reaches zero. The two share little:
 * _spinning gates new spins, while _curTimeSpin belongs to the cooldown and _curTime to the turn.
 */
#include "game/ui/LuckyWheel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "game/core/PrefsData.h"
#include "game/ui/Rewards.h"
#include "game/ui/Toys.h"

namespace tollip::game {
namespace {

// std::fmod keeps the sign of its input, so a negative remainder is lifted by one circle: 725
// gives 5, and -90 gives 270.
float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, LuckyWheel::Circle);
    return wrapped < 0.0f ? wrapped + LuckyWheel::Circle : wrapped;
}
}  // namespace

void LuckyWheel::Awake() {
    _curTimeSpin = _timeSpin;
    // 360 / 8 slots gives 45 degrees. The max keeps an empty wheel from dividing by zero, and the
    // value must be set before ShowPointer below, which divides by it through PointedSlot.
    _angleOfOneGift = Circle / static_cast<float>(std::max(numberGift, 1));
    rng_.seed(static_cast<uint64_t>(Device::utcSeconds()));
    OnClick(btnFree, this, [](LuckyWheel& wheel) { wheel.CheckSpinFree(); });
    OnClick(btnAds, this, [](LuckyWheel& wheel) { wheel.SpinAds(); });
    if (!PrefsData::SpinFree()) {
        countdown_ = StartCoroutine(CountDownFreeSpin());
    }
    SetBtn(PrefsData::SpinFree());
    ShowPointer();
}

void LuckyWheel::OnDisable() {
    // The spin's sequence ends with the object; a wheel switched off mid-spin must not stay stuck.
    _spinning = false;
    // RotateWheel hid the decoration and would show it again only in its last step, which a spin
    // cut short does not reach.
    SetShown(decor, true);
}

void LuckyWheel::SetBtn(bool free) {
    SetShown(btnFree, free);
    SetShown(btnAds, !free);
    SetShown(txtTimeFree, !free);
}

void LuckyWheel::CheckSpinFree() {
    if (_spinning) {
        return;
    }
    // The buttons and the saved flag change before the wheel turns, so a spin that is interrupted
    // has still used up the free one.
    SetBtn(false);
    PrefsData::SpinFree(false);
    StartSpin();
    _curTimeSpin = _timeSpin;
    // Any earlier countdown is stopped first: two running at once would both subtract from
    // _curTimeSpin and halve the wait.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountDownFreeSpin());
}

void LuckyWheel::SpinAds() {
    if (_spinning) {
        return;
    }
    const Ref<LuckyWheel> self(this);
    RewardedVideo(
        [self] {
            // Both conditions are tested again when the video completes, because the wheel may be
            // gone or already turning by then.
            if (self && !self->_spinning) {
                self->StartSpin();
            }
        },
        AdsAdapter::where::spin_lucky);
}

void LuckyWheel::StartSpin() {
    _spinning = true;
    StartCoroutine(RotateWheel());
}

Coroutine LuckyWheel::CountDownFreeSpin() {
    while (_curTimeSpin > 0.0f) {
        if (txtTimeFree) {
            txtTimeFree->text = FormatCooldown(_curTimeSpin);
        }
        co_await WaitForSeconds(1.0);
        // Counts waits, not clock time: one is taken off after each one-second wait, so 600 needs
        // 600 passes. The saved flag and the button return only after the last.
        _curTimeSpin -= 1.0f;
    }
    PrefsData::SpinFree(true);
    SetBtn(true);
}

std::string LuckyWheel::FormatCooldown(float seconds) {
    // Fractions are dropped and negatives become zero. The minutes wrap at the hour: 3725 s is 62
    // min 5 s and reads "02:05".
    const int whole = std::max(0, static_cast<int>(seconds));
    char text[16];
    // Minutes as a time span shows them: the minutes of the hour, two digits.
    std::snprintf(text, sizeof text, "%02d:%02d", (whole / 60) % 60, whole % 60);
    return text;
}

int LuckyWheel::DrawSlot() {
    // With fewer than two slots the loop below could draw nothing but 0 and would not end.
    if (numberGift < 2) {
        return 0;
    }
    int slot = 0;
    while (slot == 0) {
        // Redrawing on 0 keeps the other slots equally likely; mapping 0 onto a neighbour would
        // favour that one. With 8 slots each of 1 to 7 has a chance of 1 in 7.
        slot = UniformInt(rng_, 0, numberGift - 1);
    }
    return slot;
}

LuckyWheel::Gift LuckyWheel::GiftFor(int slot) {
    switch (slot) {
        case 1:
        case 2:
        case 5: {
            // The toy is drawn before the count. Swapping the two draws would change what a given
            // seed pays.
            const int idToy = UniformInt(rng_, 1, 10);
            return {idToy, UniformInt(rng_, 0, 2)};
        }
        case 3:
            return {4, 1};
        case 4:
            return {3, 2};
        case 6:
            return {5, 1};
        case 7:
            return {8, 2};
        // Slot 0 and slots above 7 give a count of 0, so raising numberGift past 8 adds slots that
        // pay nothing until they get a case here.
        default:
            return {};
    }
}

void LuckyWheel::ReceiveGift(int slot) {
    const Gift gift = GiftFor(slot);
    if (gift.count <= 0) {
        NotifyPlayer(LocalizationManager::Translate("wish_luck_time"));
        return;
    }
    NotifyPlayer(GotToysText(gift.count));
    AddToys(gift.idToy, gift.count);
}

float LuckyWheel::Progress(float normalizedTime) const {
    if (!curve.empty()) {
        // The authored curve is used as it is: it has to give 1 from time 1 on, or the pointer
        // comes to rest away from the slot that is paid.
        return curve.Evaluate(normalizedTime);
    }
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    // Cubic ease-out, fast at first and slow at the end: at half the time, 1 - 0.5^3 = 0.875 of
    // the turn is done.
    return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
}

Coroutine LuckyWheel::RotateWheel() {
    SetShown(decor, false);
    const float start = pointer ? WrapDegrees(pointer->localEulerAngles().z) : 0.0f;
    _curTime = 0.0f;
    const int slot = DrawSlot();
    // Subtracting start makes the end angle independent of where the pointer stood. For slot 3
    // from 90 degrees: 135 + 1800 - 90 = 1845, and 90 + 1845 = 1935, which is five turns plus 135.
    // A fractional numberCircleRotate would shift the landing off the slot.
    const float turn = _angleOfOneGift * static_cast<float>(slot) + numberCircleRotate * Circle - start;
    while (_curTime < timeRotate) {
        co_await WaitForEndOfFrame();
        _curTime += Time::deltaTime();
        if (pointer) {
            // The last pass runs with _curTime at or past timeRotate, so progress reaches its end
            // value there and no extra snap is needed. A timeRotate of 0 skips the loop, and so
            // this division too.
            pointer->SetLocalEulerAngles(Vec3(0.0f, 0.0f, start + turn * Progress(_curTime / timeRotate)));
        }
        ShowPointer();
    }
    _spinning = false;
    Log::Info("Lucky wheel stops at slot " + std::to_string(slot), this);
    ReceiveGift(slot);
    SetShown(decor, true);
}

int LuckyWheel::PointedSlot() const {
    if (!pointer || numberGift < 1) {
        return 0;
    }
    const float angle = WrapDegrees(pointer->localEulerAngles().z);
    // Rounds to the nearest slot centre. The modulo folds the last half slot back to the first:
    // 350 / 45 rounds to 8, and 8 % 8 is 0.
    return static_cast<int>(std::lround(angle / _angleOfOneGift)) % numberGift;
}

void LuckyWheel::ShowPointer() {
    const float angle = pointer ? pointer->localEulerAngles().z : 0.0f;
    if (pointerTip) {
        // Angles turn anticlockwise from the top, as a rotation about z does on screen.
        const float radians = angle * 3.14159265f / 180.0f;
        // At 0 degrees the tip sits at the top, (0, tipRadius); at 90 it is at the left,
        // (-tipRadius, 0).
        pointerTip->anchoredPosition = Vec2(-std::sin(radians), std::cos(radians)) * tipRadius;
    }
    const int pointed = PointedSlot();
    for (size_t i = 0; i < slotMarks.size(); ++i) {
        SetShown(slotMarks[i], static_cast<int>(i) == pointed);
    }
}

void RegisterLuckyWheel() {
    TypeRegistry::Register<LuckyWheel, BasePopup>("LuckyWheel", [](auto& type) {
        type.Field("numberGift", &LuckyWheel::numberGift);
        type.Field("timeRotate", &LuckyWheel::timeRotate);
        type.Field("numberCircleRotate", &LuckyWheel::numberCircleRotate);
        type.Field("pointer", &LuckyWheel::pointer, kRequired);
        type.Field("curve", &LuckyWheel::curve);
        type.Field("btnFree", &LuckyWheel::btnFree, kRequired);
        type.Field("btnAds", &LuckyWheel::btnAds, kRequired);
        type.Field("txtTimeFree", &LuckyWheel::txtTimeFree, kRequired);
        type.Field("decor", &LuckyWheel::decor);
        type.Field("pointerTip", &LuckyWheel::pointerTip);
        type.Field("tipRadius", &LuckyWheel::tipRadius);
        type.Field("slotMarks", &LuckyWheel::slotMarks);
        type.Method("CheckSpinFree", &LuckyWheel::CheckSpinFree);
        type.Method("SpinAds", &LuckyWheel::SpinAds);
    });
}

}  // namespace tollip::game
