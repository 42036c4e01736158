/*
 * Runs a marker up and down with tweens and judges each press by a flag that the 2D trigger
 * callbacks keep. Every run goes through Run, which first stops the previous one; Play calls it
 * with the speed the catches give, Slow with a reduced one. After a catch the marker rests until
 * the delayed call in _resume plays again. Closing the panel ends the tweens and that call, and
 * opening it again starts a new run with the catches kept.
 */
#include "game/puzzles/Fishing.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefsData.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/CanvasController.h"

namespace tollip::game {
namespace {

void RequestInterstitial(AdsAdapter::where placement) {
    if (AdsAdapter::Instance) {
        AdsAdapter::Instance->ShowInterstitial(PrefsData::CurrentMission(), placement);
    }
}

void Notify(const std::string& text) {
    if (CanvasController::instance) {
        CanvasController::instance->Notify(text);
    }
}

bool IsCorrectZone(const Collider2D& other) {
    return other.gameObject().CompareTag(Tags::Correct);
}

}  // namespace

float Fishing::SpeedFor(int catches) {
    // The speeds are 150, 155, 160 and so on; the cap of 300 is reached at 30 catches.
    return std::min(kStartSpeed + static_cast<float>(kSpeedPerCatch * catches), kMaxSpeed);
}

void Fishing::OnEnable() {
    RequestInterstitial(AdsAdapter::where::octopus_fishing);
    // On the first opening nothing has been set up yet, so the first run is left to Start.
    if (_started) {
        // Closing the panel stopped the marker; shown again, the game goes on where it was.
        ShowCoin();
        Play();
    }
}

void Fishing::Start() {
    _started = true;
    if (lineHook) {
        // Read before Play, because Run puts the hook back at _posInit each time.
        _posInit = lineHook->anchoredPosition;
    }
    ShowCount();
    Play();
    ShowCoin();
}

void Fishing::OnDisable() {
    StopMarker();
    // Without this, a restart left over from a catch could fire after the panel is shown again and
    // interrupt the new run.
    _resume.Kill();
    _pausedAfterCatch = false;
}

void Fishing::OnTriggerEnter2D(Collider2D& other) {
    if (IsCorrectZone(other)) {
        _correct = true;
    }
}

void Fishing::OnTriggerExit2D(Collider2D& other) {
    if (IsCorrectZone(other)) {
        _correct = false;
    }
}

void Fishing::Play() {
    // The speed comes from the catches alone, so a slowdown the player paid for lasts until the
    // next Play: after a catch, after a miss or when the panel is shown again.
    Run(SpeedFor(_countOctopush));
}

void Fishing::Run(float speed) {
    // The old tweens must go first, or two runs would write the same position.
    StopMarker();
    _pausedAfterCatch = false;
    if (tick) {
        tick->SetActive(false);
    }
    if (lineHook) {
        // The bob below is relative, so starting it from wherever the last one stopped would let
        // the hook drift a little with every run.
        lineHook->anchoredPosition = _posInit;
    }
    if (octopus && octopus->gameObject().activeInHierarchy()) {
        octopus->Play("swim");
    }
    _speed = speed;

    // The marker is not moved to a start: it leaves from where it stands towards a random end.
    // From 0 to 300 at 150 units a second, this first leg takes 2 seconds.
    const float end = Random::Value() < 0.5f ? posY : -posY;
    // The tweens live with the marker's transform; the handles keep them harmless should this
    // behaviour go before its object does.
    auto get = [self = Ref<Fishing>(this)] { return self ? self->markerY() : 0.0f; };
    auto set = [self = Ref<Fishing>(this)](float y) {
        if (self) {
            self->SetMarkerY(y);
        }
    };
    TweenFloat(&transform(), get, set, end, _speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<Fishing>(this), get, set, end] {
            if (self) {
                // The endless swing can only start once the marker is at one end, since a yoyo
                // repeats between its own start and goal. With posY at 300 and a speed of 150,
                // each crossing of 600 units takes 4 seconds.
                TweenFloat(&self->transform(), get, set, -end, self->_speed)
                    .SetSpeedBased()
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo);
            }
        });

    if (lineHook) {
        const Ref<RectTransform> hook = lineHook;
        // The tween is tied to the marker's transform, not the hook's, so StopMarker ends the bob
        // together with the run.
        TweenFloat(
            &transform(), [hook] { return hook ? hook->anchoredPosition.y : 0.0f; },
            [hook](float y) {
                if (hook) {
                    hook->anchoredPosition.y = y;
                }
            },
            -kHookBob, 1.0f)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void Fishing::Slow() {
    const int coins = PrefsData::Coin();
    if (coins < kSlowCost) {
        Notify("Not enough coin!");
        return;
    }
    // Stored before ShowCoin, which reads the amount back from PrefsData.
    PrefsData::Coin(coins - kSlowCost);
    ShowCoin();
    // Counts down from the current speed, so payments add up within a run: 150, 130, 110, 90, 70,
    // 50, and then it stays at 50.
    Run(std::max(_speed - kSlowStep, kMinSpeed));
}

void Fishing::OctopusFishing() {
    if (_pausedAfterCatch) {
        return;
    }
    PlayCue(_correct ? &SoundControl::res_correct : &SoundControl::res_wrong, 1.0f);
    StopMarker();
    if (_correct) {
        PlayCue(&SoundControl::octopus_atk, 1.0f);
        if (tick) {
            tick->SetActive(true);
        }
        ++_countOctopush;
        float pause = 0.0f;
        if (octopus && catchOctopus) {
            octopus->Play(catchOctopus->name());
        }
        if (catchOctopus) {
            // A clip of 0.8 seconds gives a pause of 2.4. With no clip the pause is zero.
            pause = kCatchPauseClipLengths * catchOctopus->length();
        }
        _pausedAfterCatch = true;
        _resume = DelayedCall(pause, [self = Ref<Fishing>(this)] {
            // The panel may be closed or gone by the time the call comes, and a closed panel must
            // not start its marker.
            if (self && self->isActiveAndEnabled()) {
                self->Play();
            }
        });
        ShowCount();
    } else {
        DelayedCall(kMissRestartSeconds, [self = Ref<Fishing>(this)] {
            if (self && self->isActiveAndEnabled()) {
                self->Play();
            }
        });
        Play();
        Notify("Missing!");
    }
    if (_countOctopush == countNeed) {
        // Raised after _resume is set, so if a listener closes the panel, OnDisable has the handle
        // it needs to cancel the restart.
        onComplete.Invoke();
        RequestInterstitial(AdsAdapter::where::complete_octopus_fishing);
    }
}

float Fishing::markerY() const {
    if (const auto* rect = gameObject().GetComponent<RectTransform>()) {
        return rect->anchoredPosition.y;
    }
    return transform().localPosition().y;
}

void Fishing::SetMarkerY(float y) {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) {
        rect->anchoredPosition.y = y;
    }
    // Written in both cases, so the transform that carries the collider moves along with the
    // anchored position. markerY reads the anchored position when there is a rectangle.
    Vec3 local = transform().localPosition();
    local.y = y;
    transform().SetLocalPosition(local);
}

void Fishing::StopMarker() {
    // Ends everything tied to this transform: the first leg, the swing and the hook's bob.
    KillTweens(&transform());
}

void Fishing::ShowCount() const {
    if (txtCount) {
        txtCount->text = std::to_string(_countOctopush) + "/" + std::to_string(countNeed);
    }
}

void Fishing::ShowCoin() const {
    if (txtCoin) {
        txtCoin->text = std::to_string(PrefsData::Coin());
    }
}

void RegisterFishing() {
    TypeRegistry::Register<Fishing>("Fishing", [](auto& type) {
        type.Field("tick", &Fishing::tick, kRequired);
        type.Field("lineHook", &Fishing::lineHook, kRequired);
        type.Field("octopus", &Fishing::octopus, kRequired);
        type.Field("catchOctopus", &Fishing::catchOctopus, kRequired);
        type.Field("countNeed", &Fishing::countNeed);
        type.Field("txtCount", &Fishing::txtCount, kRequired);
        type.Field("txtCoin", &Fishing::txtCoin, kRequired);
        type.Field("posY", &Fishing::posY);
        type.Field("onComplete", &Fishing::onComplete);
        type.Method("OctopusFishing", &Fishing::OctopusFishing);
        type.Method("Slow", &Fishing::Slow);
        type.Method("Play", &Fishing::Play);
    });
}

}  // namespace tollip::game
