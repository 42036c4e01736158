#pragma once
// HintDrone: the HUD's drone lesson. Picking the drone up lights the remote's icon (HintRemote),
// calling the drone moves the lesson to the drone's icon (HintUse), steering it ends the lesson
// (End). The icon to use now pulses between its colour and green (the remote) or red (the drone)
// every half second; a finished step leaves its icon steady in that colour. Both icons start
// hidden.

#include "engine/core/Component.h"
#include "engine/meta/EventList.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace tollip::game {

class HintDrone : public Behaviour {
  public:
    Ref<Image> remote;
    Ref<Image> drone;
    EventList onComplete;  // may be absent

    static constexpr float kPulseSeconds = 0.5f;

    void Awake() override;

    void HintRemote();
    void HintUse();
    void End();
};

}  // namespace tollip::game
