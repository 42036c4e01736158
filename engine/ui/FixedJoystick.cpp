/*
 * Turns one finger's press and drags into a stick vector, and reads Input::movementAxis instead
 * while no finger holds it. The first pointer down claims the stick by its id, and later drags and
 * the release count only when they carry that id. A press runs through OnDrag, so the handle jumps
 * to the finger at once. Lifting that finger or disabling the behaviour ends in Release.
 */
#include "engine/ui/FixedJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace tollip {
Vec2 FixedJoystick::value() const {
    return held() ? input_ : Input::movementAxis();
}

void FixedJoystick::OnPointerDown(const PointerEvent& event) {
    if (!pointerId_) {
        pointerId_ = event.pointerId;
    }
    OnDrag(event);
}

void FixedJoystick::OnDrag(const PointerEvent& event) {
    if (pointerId_ != event.pointerId) {
        return;  // a second finger does not take the stick over
    }
    const RectTransform* area = background ? background.get() : GetComponent<RectTransform>();
    const std::optional<Rect> rect = area != nullptr ? area->screenRect() : std::nullopt;
    if (!rect || rect->width <= 0.0f || rect->height <= 0.0f) {
        return;
    }
    const Vec2 radius = rect->size() * 0.5f;
    // With a centre of (200, 200) and a radius of 100, a touch at (320, 200) gives (1.2, 0), which
    // is cut back to (1, 0) below.
    Vec2 input = (event.position - rect->center()) / radius;
    const float length = glm::length(input);
    if (length <= deadZone) {
        input = Vec2(0.0f);
    } else if (length > 1.0f) {
        input /= length;
    }
    input_ = input;
    if (handle) {
        handle->anchoredPosition = input_ * (area->rectSize() * 0.5f) * handleRange;
    }
}

void FixedJoystick::OnPointerUp(const PointerEvent& event) {
    if (pointerId_ == event.pointerId) {
        Release();
    }
}

void FixedJoystick::OnDisable() {
    Release();
}

void FixedJoystick::Release() {
    pointerId_.reset();
    input_ = Vec2(0.0f);
    if (handle) {
        handle->anchoredPosition = Vec2(0.0f);
    }
}

void RegisterFixedJoystick() {
    TypeRegistry::Register<FixedJoystick>("FixedJoystick", [](auto& type) {
        type.Field("handleRange", &FixedJoystick::handleRange);
        type.Field("deadZone", &FixedJoystick::deadZone);
        type.Field("background", &FixedJoystick::background);
        type.Field("handle", &FixedJoystick::handle);
    });
}

}  // namespace tollip
