#pragma once
// Input: what the game reads (touches, the primary pointer, keys, the walking axes), and
// InputFeed: how the application, the automation runner and tests put input in. Both act on the
// current world's InputSystem; with no world they read as idle and drop what they are fed.
//
// Positions are pixels from the bottom-left corner of the screen, +y up. The application turns
// its platform events into feed calls:
//   finger:            InputFeed::TouchDown / TouchMove / TouchUp / TouchCancel (its own finger ids >= 0)
//   mouse:             InputFeed::MouseMove, InputFeed::MouseButton (0 left: a finger; 1 right: a look drag)
//   keyboard, pad:     InputFeed::Key, InputFeed::GamepadButton, InputFeed::GamepadAxis
// and the engine maps them: the left button is a touch; a right-button drag or the right stick
// becomes a drag on the right half of the screen (the look area); WASD, the arrows and the left
// stick make the walking axes; a key or pad button bound with BindKeyToButton presses that named
// UI element at its centre through the same pointer path a finger takes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace tollip {

class Input {
  public:
    static int touchCount();
    // Touches in the order their fingers went down; a default touch when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Button 0 is the primary pointer: held while any finger (or the left mouse button) is down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The first finger's position while one is down, else the mouse's.
    static Vec2 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static float GetGamepadAxis(GamepadAxis axis);

    // The walking axes, as the on-screen joystick reports when no finger holds it.
    static Vec2 movementAxis();

    // Taps that land on no UI element go here (the camera module turns them into OnMouseDown on the
    // collider under the finger).
    using WorldTapHandler = std::function<void(Vec2 screenPoint)>;
    static void SetWorldTapHandler(WorldTapHandler handler);
    static void DispatchWorldTap(Vec2 screenPoint);

    // Finds the centre of a named, visible UI element (installed by the UI module); empty when the
    // element is missing or hidden.
    using ElementLocator = std::function<std::optional<Vec2>(std::string_view name)>;
    static void SetElementLocator(ElementLocator locator);
    static std::optional<Vec2> LocateElement(std::string_view name);

    // The named element a key presses, empty when the key is not bound.
    static const std::string& ButtonBoundTo(KeyCode key);
};

class InputFeed {
  public:
    static void TouchDown(int fingerId, float x, float y);
    static void TouchMove(int fingerId, float x, float y);
    static void TouchUp(int fingerId, float x, float y);
    static void TouchCancel(int fingerId);

    static void MouseMove(float x, float y);
    static void MouseButton(int button, bool down);

    static void Key(KeyCode key, bool down);
    static void GamepadButton(KeyCode button, bool down) { Key(button, down); }
    static void GamepadAxis(GamepadAxis axis, float value);

    // Holds the walking axes at a position until the next call; nullopt lets go.
    static void HoldJoystick(std::optional<Vec2> axis);
    static void ReleaseAll();

    // While `key` is down, the UI element named `elementName` is pressed at its centre. Bindings
    // are the application's: the engine knows no element names.
    static void BindKeyToButton(KeyCode key, std::string elementName);
    static void ClearKeyBindings();
};

}  // namespace tollip
