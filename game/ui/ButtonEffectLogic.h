#pragma once
// ButtonEffectLogic: the button most of the game's screens use. It clicks (the `click` sound)
// when pressed and, when released or left, springs back: its scale jumps to 0.9 of the scale it
// was created with and returns to that scale with an elastic ease. Besides the click listeners
// of a plain button it has four event lists for pointer enter, down, exit and up.
//
// The spring always starts from 0.9 of the creation scale, never from the scale it has now, so
// pressing during a spring restarts it instead of shrinking the button step by step.

#include "engine/core/Math.h"
#include "engine/meta/EventList.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"

namespace tollip::game {

class ButtonEffectLogic : public Button {
  public:
    bool hasEffect = true;
    EventList onEnter;
    EventList onDown;
    EventList onExit;
    EventList onUp;

    static constexpr float kPressedScale = 0.9f;
    static constexpr float kSpringSeconds = 0.4f;

    void Awake() override;
    void OnDestroy() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    const Vec3& creationScale() const { return initScale; }

  private:
    void PressEffect();

    Vec3 initScale{1.0f};
    TweenHandle spring_;
};

// Marks a field for the editor's inspector; it has no effect at run time and carries no data.
struct ButtonAttribute {};

}  // namespace tollip::game
