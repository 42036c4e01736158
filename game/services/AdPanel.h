#pragma once
// AdPanel: how a full-screen ad of the simulated networks looks in this game. It covers the whole
// screen above every other canvas, names the kind of ad, counts its seconds down and offers a
// close button; while it shows, every tap lands on it and none on the game beneath.
//
// The ads facade installs the panel beneath it as the one drawing of the shared ad slot, so the
// panel lives as long as the facade does.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AdScreen.h"

namespace tollip {
class Text;
}

namespace tollip::game {

class AdPanel : public Behaviour, public sdk::AdOverlay {
  public:
    // Editor-set.
    Ref<GameObject> panel;  // shown while an ad runs
    Ref<Text> txtKind;
    Ref<Text> txtCountdown;

    // What the panel calls an ad of each format.
    static const char* KindText(sdk::AdFormat format);
    // The countdown line: whole seconds left, rounded up, so it never reads 0 while the ad runs.
    static std::string CountdownText(double secondsLeft);

    void Begin(sdk::AdFormat format, double seconds) override;
    void Countdown(double secondsLeft) override;
    void End() override;

    // The close button: ends the ad on screen early.
    void Close();

    void OnDestroy() override;
};

}  // namespace tollip::game
