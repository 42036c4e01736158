/*
 * Reduces this frame's touches to one movement, then applies the saved inversion and sensitivity
 * to it.
 */
#include "game/player/LookDrag.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/core/Utils.h"
#include "game/ui/Setting.h"

namespace tollip::game {

Vec2 LookDragDelta() {
    const float half = static_cast<float>(Screen::width()) * 0.5f;
    Vec2 delta{0.0f};
    for (const Touch& touch : Input::touches()) {
        if (Utils::IsPointerOverUIElement(touch.position)) {
            continue;
        }
        // The comparison is strict: on a 1000-pixel-wide screen a finger at 500 is ignored and one
        // at 501 counts.
        if (touch.position.x > half) {
            delta = touch.deltaPosition;
        }
    }
    if (SettingKeys::invert_look.Get()) {
        delta.y = -delta.y;
    }
    return delta * LookSensitivity();
}

}  // namespace tollip::game
