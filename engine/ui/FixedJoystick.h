#pragma once
// FixedJoystick: an on-screen stick that stays where it is laid out. A finger pressed on its area
// (or on its handle) holds it; dragging moves the handle within the background's radius, and the
// values follow, each in -1..1. Released, it reads 0 -- unless the walking axes of the keyboard,
// the left stick or a script hold it (Input::movementAxis), which it then reports instead, so
// every control walks through the same two numbers.

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace tollip {

class FixedJoystick final : public Behaviour,
                            public PointerDownHandler,
                            public DragHandler,
                            public PointerUpHandler {
  public:
    // How far the handle travels, in background radii.
    float handleRange = 1.0f;
    // Inputs shorter than this read as zero.
    float deadZone = 0.0f;
    Ref<RectTransform> background;  // defaults to this object's rectangle
    Ref<RectTransform> handle;      // may be empty

    float Horizontal() const { return value().x; }
    float Vertical() const { return value().y; }
    Vec2 Direction() const { return value(); }
    bool held() const { return pointerId_.has_value(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

  private:
    Vec2 value() const;
    void Release();

    Vec2 input_{0.0f};
    std::optional<int> pointerId_;
};

}  // namespace tollip
