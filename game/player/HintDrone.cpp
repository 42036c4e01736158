/*
 * Runs a two-icon lesson in which one icon pulses at a time: HintRemote starts the remote, HintUse
 * freezes it and starts the drone, and End freezes the drone and fires onComplete. The steps keep
 * no progress flag, so their order rests on the caller.
 */
#include "game/player/HintDrone.h"

#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace tollip::game {
namespace {

void Pulse(Image& icon, const Color& to) {
    icon.gameObject().SetActive(true);
    // The loop count of -1 never ends by itself, so the tween runs until Settle kills it.
    TweenColor(icon, to, HintDrone::kPulseSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void Settle(Image& icon, const Color& color) {
    // The kill must come before the colour is written, or the endless pulse would overwrite it on
    // its next step. The icon's active state is left alone, so one that never pulsed stays hidden.
    KillTweens(&icon);
    icon.color = color;
}

}  // namespace

void HintDrone::Awake() {
    for (Image* icon : {remote.get(), drone.get()}) {
        if (icon != nullptr) {
            icon->gameObject().SetActive(false);
        }
    }
}

void HintDrone::HintRemote() {
    if (remote) {
        Pulse(*remote, Color::Green());
    }
}

void HintDrone::HintUse() {
    if (remote) {
        Settle(*remote, Color::Green());
    }
    if (drone) {
        Pulse(*drone, Color::Red());
    }
}

void HintDrone::End() {
    if (drone) {
        Settle(*drone, Color::Red());
    }
    onComplete.Invoke();
}

void RegisterHintDrone() {
    TypeRegistry::Register<HintDrone>("HintDrone", [](auto& type) {
        type.Field("remote", &HintDrone::remote);
        type.Field("drone", &HintDrone::drone);
        type.Field("onComplete", &HintDrone::onComplete);
        type.Method("HintRemote", &HintDrone::HintRemote);
        type.Method("HintUse", &HintDrone::HintUse);
        type.Method("End", &HintDrone::End);
    });
}

}  // namespace tollip::game
