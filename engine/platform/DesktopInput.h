#pragma once
// The desktop's controls turned into the input module's feed: the mouse and touch screen as
// fingers (the right mouse button as a look drag), keys and gamepad buttons as keys, the sticks
// as axes. Gamepads are opened as they are plugged in, and vibration reaches their rumble.

#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"

namespace tollip {

class Window;

class DesktopInput {
  public:
    // Feeds the window's events from now on. `buttonBindings` press named UI elements while their
    // key is held.
    static void Install(const Window& window,
                        const std::vector<std::pair<KeyCode, std::string>>& buttonBindings);
    static void Uninstall();
};

}  // namespace tollip
