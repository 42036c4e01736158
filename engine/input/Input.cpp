/*
 * Static access to the current InputSystem in two directions: Input reads touches, pointer, keys
 * and axes from it, and InputFeed passes events into it. Both look the system up on each call and
 * keep no pointer, so calls are allowed when there is none: reads give neutral values and fed
 * events are dropped. The tap handler, element locator and key bindings sit apart in one
 * process-wide InputHooks, so they can be set before a system exists and outlast any one system.
 */
#include "engine/input/Input.h"

#include <array>

#include "engine/input/InputSystem.h"

namespace tollip {
namespace {

struct InputHooks {
    Input::WorldTapHandler worldTap;
    Input::ElementLocator locator;
    // One slot per key, indexed by the key's numeric value; an empty name means the key is
    // unbound.
    std::array<std::string, static_cast<int>(KeyCode::kCount)> bindings;
};

InputHooks& Hooks() {
    static InputHooks hooks;
    return hooks;
}

// Gives touches() something lasting to refer to when there is no system, since it returns a
// reference.
const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

// An index outside the list gives a default Touch, so a stale index does no harm, but callers
// cannot tell it from a real touch by an error.
Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = touches();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : Touch{};
}

const std::vector<Touch>& Input::touches() {
    const InputSystem* system = InputSystem::current();
    return system != nullptr ? system->touches() : NoTouches();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* system = InputSystem::current();
    return system != nullptr && system->mouseButtonHeld(button);
}

// Press and release moments are reported for button 0 only; other buttons give false here, though
// GetMouseButton passes their number on to the system.
bool Input::GetMouseButtonDown(int button) {
    const InputSystem* system = InputSystem::current();
    return system != nullptr && button == 0 && system->primaryPressed();
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* system = InputSystem::current();
    return system != nullptr && button == 0 && system->primaryReleased();
}

// Without a system this is (0, 0), the same as a pointer at that point.
Vec2 Input::mousePosition() {
    const InputSystem* system = InputSystem::current();
    return system != nullptr ? system->pointerPosition() : Vec2(0.0f);
}

// kCount is the number of keys, not a key, so the three key queries answer false for it without
// asking the system.
bool Input::GetKey(KeyCode key) {
    const InputSystem* system = InputSystem::current();
    return system != nullptr && key != KeyCode::kCount && system->keyHeld(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* system = InputSystem::current();
    return system != nullptr && key != KeyCode::kCount && system->keyPressed(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* system = InputSystem::current();
    return system != nullptr && key != KeyCode::kCount && system->keyReleased(key);
}

float Input::GetGamepadAxis(GamepadAxis axis) {
    const InputSystem* system = InputSystem::current();
    return system != nullptr && axis != GamepadAxis::kCount ? system->gamepadAxis(axis) : 0.0f;
}

Vec2 Input::movementAxis() {
    const InputSystem* system = InputSystem::current();
    return system != nullptr ? system->movementAxis() : Vec2(0.0f);
}

void Input::SetWorldTapHandler(WorldTapHandler handler) {
    Hooks().worldTap = std::move(handler);
}

void Input::DispatchWorldTap(Vec2 screenPoint) {
    // Copied: the handler may replace itself.
    const WorldTapHandler handler = Hooks().worldTap;
    // With no handler set the tap is dropped; calling an empty std::function would throw.
    if (handler) {
        handler(screenPoint);
    }
}

void Input::SetElementLocator(ElementLocator locator) {
    Hooks().locator = std::move(locator);
}

// Nothing is returned both when no locator is set and when the locator finds no such element.
std::optional<Vec2> Input::LocateElement(std::string_view name) {
    const ElementLocator& locator = Hooks().locator;
    return locator ? locator(name) : std::nullopt;
}

// The reference leads into the binding table itself, so a later bind or clear changes the name it
// reads. Callers that need the old name must copy it.
const std::string& Input::ButtonBoundTo(KeyCode key) {
    static const std::string none;
    return key != KeyCode::kCount ? Hooks().bindings[static_cast<int>(key)] : none;
}

// Coordinates go on as given; no scaling or range check happens at this level.
void InputFeed::TouchDown(int fingerId, float x, float y) {
    if (InputSystem* system = InputSystem::current()) {
        system->TouchDown(fingerId, {x, y});
    }
}

void InputFeed::TouchMove(int fingerId, float x, float y) {
    if (InputSystem* system = InputSystem::current()) {
        system->TouchMove(fingerId, {x, y});
    }
}

void InputFeed::TouchUp(int fingerId, float x, float y) {
    if (InputSystem* system = InputSystem::current()) {
        system->TouchUp(fingerId, {x, y});
    }
}

void InputFeed::TouchCancel(int fingerId) {
    if (InputSystem* system = InputSystem::current()) {
        system->TouchCancel(fingerId);
    }
}

void InputFeed::MouseMove(float x, float y) {
    if (InputSystem* system = InputSystem::current()) {
        system->MouseMove({x, y});
    }
}

void InputFeed::MouseButton(int button, bool down) {
    if (InputSystem* system = InputSystem::current()) {
        system->MouseButton(button, down);
    }
}

void InputFeed::Key(KeyCode key, bool down) {
    if (InputSystem* system = InputSystem::current()) {
        system->Key(key, down);
    }
}

void InputFeed::GamepadAxis(tollip::GamepadAxis axis, float value) {
    if (InputSystem* system = InputSystem::current()) {
        system->SetGamepadAxis(axis, value);
    }
}

void InputFeed::HoldJoystick(std::optional<Vec2> axis) {
    if (InputSystem* system = InputSystem::current()) {
        system->HoldMovement(axis);
    }
}

void InputFeed::ReleaseAll() {
    if (InputSystem* system = InputSystem::current()) {
        system->ReleaseAll();
    }
}

// A second bind of the same key replaces the first, and an empty name unbinds it. kNone is
// refused, so looking it up finds no element; kCount would index one past the end of the array.
void InputFeed::BindKeyToButton(KeyCode key, std::string elementName) {
    if (key != KeyCode::kNone && key != KeyCode::kCount) {
        Hooks().bindings[static_cast<int>(key)] = std::move(elementName);
    }
}

// Clears the names only; the tap handler and the locator stay set.
void InputFeed::ClearKeyBindings() {
    Hooks().bindings = {};
}

}  // namespace tollip
