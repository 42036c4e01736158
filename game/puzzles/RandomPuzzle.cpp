/*
 * Runs a timing dial whose one entry point, PlayRandom, alternates between starting a swing and
 * handing over to CheckPuzzle to judge it. The trigger callbacks keep _correct current while the
 * pointer moves, and CheckPuzzle reads that flag at the moment of the stop. _countRes ties the
 * rounds together: it picks the next lamp, sets the next speed and decides when the puzzle is
 * complete.
 */
#include "game/puzzles/RandomPuzzle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {

// With 20 lamps lit this gives 100 + 5 * 20 = 200; the cap is reached at 40.
float RandomPuzzle::SpeedFor(int lit) {
    return std::min(kFirstSpeed + kSpeedStep * static_cast<float>(lit), kTopSpeed);
}

void RandomPuzzle::PlayRandom() {
    if (_playing) {
        CheckPuzzle();
        return;
    }
    PlayCue(&SoundControl::pick_item, 0.5f);
    _playing = true;
    if (particle) {
        particle->Play();
    }
    const float speed = SpeedFor(_countRes);
    const bool towardsMin = Random::Range(0, 2) == 0;
    const Vec3 first = towardsMin ? angleMin : angleMax;
    const Vec3 second = towardsMin ? angleMax : angleMin;
    const Ref<RandomPuzzle> self(this);
    // The first leg starts from wherever the last stop left the pointer, so it is kept apart from
    // the endless yoyo, which must run between the two full ends.
    TweenLocalRotate(transform(), first, speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self, second, speed] {
            // Without this test, a first leg that ends after the dial has gone or been stopped
            // would start an endless swing.
            if (self && self->_playing) {
                TweenLocalRotate(self->transform(), second, speed)
                    .SetSpeedBased()
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo);
            }
        });
}

void RandomPuzzle::CheckPuzzle() {
    _playing = false;
    KillTweens(&transform());
    Log::Info(std::string(_correct ? "True" : "False") + "them cai chua chinh xac");
    if (_correct) {
        if (_countRes < static_cast<int>(res.size())) {
            if (MeshRenderer* lamp = res[static_cast<size_t>(_countRes)].get()) {
                lamp->SetMaterial(mCorrect);
            }
        }
        // Counted even when the lamp's entry is empty, so a gap in the list cannot block
        // completion.
        ++_countRes;
    } else {
        Vibration::Vibrate(kMissMilliseconds);
    }
    PlayCue(_correct ? &SoundControl::res_correct : &SoundControl::res_wrong, 1.0f);
    if (_countRes == static_cast<int>(res.size())) {
        onComplete.Invoke();
    }
}

void RandomPuzzle::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(Tags::Correct)) {
        _correct = true;
    }
}

void RandomPuzzle::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag(Tags::Correct)) {
        _correct = false;
    }
}

void RandomPuzzle::OnDisable() {
    KillTweens(&transform());
}

void RegisterRandomPuzzle() {
    TypeRegistry::Register<RandomPuzzle, Puzzle>("RandomPuzzle", [](auto& type) {
        type.Field("res", &RandomPuzzle::res, kRequired);
        type.Field("angleMin", &RandomPuzzle::angleMin);
        type.Field("angleMax", &RandomPuzzle::angleMax);
        type.Field("mCorrect", &RandomPuzzle::mCorrect, kRequired);
        type.Field("particle", &RandomPuzzle::particle);
        type.Method("PlayRandom", &RandomPuzzle::PlayRandom);
    });
    CrosshairRows::Add(CrosshairRows::Carrying<RandomPuzzle>(
        800, "RandomPuzzle", [](RandomPuzzle& dial, ControlCrosshair&) { dial.PlayRandom(); }));
}

}  // namespace tollip::game
