/*
 * Folds mouse drags, right-stick turning and keys bound to on-screen buttons into one touch list
 * with real fingers, each under its own negative finger id. Touches, mouse movement and key
 * changes gather in pending_ until OnInput drains it, while gamepad axes, mouse button states and
 * held movement are written straight to their fields. OnInput first ages last frame's state, then
 * lets DriveStickLook queue its drag, then passes the events to Apply or ApplyKey. Both add to a
 * shared settled list, which holds back later events of a finger that has already begun or ended.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace tollip {
namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Shortens only vectors longer than 1 and keeps their direction: (1, 1) becomes about (0.71,
// 0.71), while (0.3, 0) stays as it is, so a half-tilted stick still means half speed.
Vec2 ClampLength(Vec2 axis) {
    const float length = glm::length(axis);
    return length > 1.0f ? axis / length : axis;
}

// Key values are array indices and so not negative, which puts these ids at -100 or below, clear
// of the mouse and stick ids: key value 5 gives -105.
int KeyFinger(KeyCode key) {
    return finger::kBoundKeys - static_cast<int>(key);
}

}  // namespace

InputSystem* InputSystem::current() {
    World* world = World::currentOrNull();
    return world != nullptr ? world->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::OnInput() {
    // Saved before primaryHeld_ is recomputed at the end; primaryPressed and primaryReleased
    // compare the two.
    primaryHeldBefore_ = primaryHeld_;
    // Touches that ended or were cancelled last frame are dropped only now, so readers had a whole
    // frame to see that phase.
    std::erase_if(touches_, [](const Touch& touch) { return !touch.held(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::kStationary;
        touch.deltaPosition = Vec2(0.0f);
    }
    for (KeyState& key : keys_) {
        key.pressed = false;
        key.released = false;
    }
    // Must run before the queue is drained, so the stick's drag takes effect in this same frame.
    DriveStickLook();

    // Fingers (and keys, by their pseudo finger) that began or ended this frame; what comes after
    // for them waits for the next frame.
    std::vector<int> settled;
    std::vector<RawEvent> events;
    // Draining a separate vector lets the loop push held-back events into pending_ while it
    // iterates. They land there in their old order, ahead of whatever is fed before the next
    // frame.
    events.swap(pending_);
    for (const RawEvent& event : events) {
        // Key events carry the default fingerId 0, so they are matched by pseudo finger; otherwise
        // they would be mixed up with a real finger 0.
        const int fingerId = event.kind == RawKind::kKey ? KeyFinger(event.key) : event.fingerId;
        if (Contains(settled, fingerId)) {
            pending_.push_back(event);
            continue;
        }
        if (event.kind == RawKind::kKey) {
            ApplyKey(event, settled);
        } else {
            Apply(event, settled);
        }
    }
    // Decided after all moves are summed: +5 and -5 pixels in one frame leave the touch
    // stationary. Began, ended and cancelled touches keep their phase.
    for (Touch& touch : touches_) {
        if (touch.phase == TouchPhase::kStationary && touch.deltaPosition != Vec2(0.0f)) {
            touch.phase = TouchPhase::kMoved;
        }
    }
    primaryHeld_ =
        std::any_of(touches_.begin(), touches_.end(), [](const Touch& touch) { return touch.held(); });
}

// Skips ended touches, so a finger id can be used again while its old touch is still listed. The
// pointer is good only until touches_ next grows or shrinks.
Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& touch : touches_) {
        if (touch.fingerId == fingerId && touch.held()) {
            return &touch;
        }
    }
    return nullptr;
}

void InputSystem::Apply(const RawEvent& event, std::vector<int>& settled) {
    Touch* touch = FindTouch(event.fingerId);
    switch (event.kind) {
        case RawKind::kDown:
            if (touch == nullptr) {
                touches_.push_back({event.fingerId, event.position, Vec2(0.0f), TouchPhase::kBegan});
                settled.push_back(event.fingerId);
                return;
            }
            [[fallthrough]];  // a second press of a finger already down is a move
        case RawKind::kMove:
            if (touch != nullptr) {
                if (touch->phase != TouchPhase::kBegan) {
                    touch->deltaPosition += event.position - touch->position;
                }
                touch->position = event.position;
            }
            return;
        // The delta comes with the event instead of from the positions, because WrapLook may have
        // jumped the position back to the anchor and that jump must not count as movement.
        case RawKind::kMoveBy:
            if (touch != nullptr) {
                if (touch->phase != TouchPhase::kBegan) {
                    touch->deltaPosition += event.delta;
                }
                touch->position = event.position;
            }
            return;
        case RawKind::kUp:
        case RawKind::kCancel:
            if (touch == nullptr) {
                return;
            }
            // A release may carry a last bit of movement, so it is added in; a cancel leaves
            // position and delta alone, as TouchCancel passes no real position.
            if (event.kind == RawKind::kUp) {
                if (touch->phase != TouchPhase::kBegan) {
                    touch->deltaPosition += event.position - touch->position;
                }
                touch->position = event.position;
            }
            touch->phase = event.kind == RawKind::kUp ? TouchPhase::kEnded : TouchPhase::kCanceled;
            settled.push_back(event.fingerId);
            return;
        case RawKind::kKey:
            return;
    }
}

void InputSystem::ApplyKey(const RawEvent& event, std::vector<int>& settled) {
    KeyState& state = keys_[Index(event.key)];
    // Returning before the key is settled lets a real change later in the same frame still go
    // through.
    if (event.down == state.held) {
        return;  // key repeat, or a release we never saw pressed
    }
    state.held = event.down;
    state.pressed = event.down;
    state.released = !event.down;
    const int fingerId = KeyFinger(event.key);
    settled.push_back(fingerId);
    const std::string& element = Input::ButtonBoundTo(event.key);
    if (element.empty()) {
        return;
    }
    if (event.down) {
        // Located at the moment of the press, so a hidden button is simply not pressed.
        if (const std::optional<Vec2> centre = Input::LocateElement(element)) {
            // Kept for the release, which must go out at the same spot even if the element has
            // since moved or been hidden.
            boundPressPositions_[Index(event.key)] = *centre;
            Apply({RawKind::kDown, fingerId, *centre}, settled);
        }
    } else {
        // If the press found no element there is no touch under this id, and Apply drops the
        // release.
        Apply({RawKind::kUp, fingerId, boundPressPositions_[Index(event.key)]}, settled);
    }
}

Vec2 InputSystem::LookAnchor() const {
    return {static_cast<float>(Screen::width()) * 0.75f, static_cast<float>(Screen::height()) * 0.5f};
}

// Keeps a replayed look drag inside the right half, away from the edges, so it keeps turning
// however far the mouse travels; the movement itself is carried separately.
Vec2 InputSystem::WrapLook(Vec2 position) const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const bool inside = position.x > width * 0.55f && position.x < width * 0.95f &&
                        position.y > height * 0.1f && position.y < height * 0.9f;
    return inside ? position : LookAnchor();
}

void InputSystem::DriveStickLook() {
    const Vec2 stick{gamepadAxis(GamepadAxis::kRightX), gamepadAxis(GamepadAxis::kRightY)};
    if (glm::length(stick) > kStickDeadZone) {
        if (!stickLookActive_) {
            stickLookActive_ = true;
            // The first frame only puts the finger down at the anchor; turning starts on the next
            // one.
            stickLookPosition_ = LookAnchor();
            Queue({RawKind::kDown, finger::kStickLook, stickLookPosition_});
            return;
        }
        // Full deflection over a 1/60 second frame gives 900 / 60 = 15 pixels. The dead zone is
        // not subtracted, so a stick just past 0.15 already turns at about 135 pixels per second.
        const Vec2 delta = ClampLength(stick) * kStickLookPixelsPerSecond * Time::unscaledDeltaTime();
        stickLookPosition_ = WrapLook(stickLookPosition_ + delta);
        RawEvent move{RawKind::kMoveBy, finger::kStickLook, stickLookPosition_};
        move.delta = delta;
        Queue(move);
    } else if (stickLookActive_) {
        stickLookActive_ = false;
        Queue({RawKind::kUp, finger::kStickLook, stickLookPosition_});
    }
}

// The earliest touch still held wins, the engine's own pointers included; with none held, the last
// mouse position is used.
Vec2 InputSystem::pointerPosition() const {
    for (const Touch& touch : touches_) {
        if (touch.held()) {
            return touch.position;
        }
    }
    return mousePosition_;
}

bool InputSystem::mouseButtonHeld(int button) const {
    // Button 0 follows the touches, so a finger on the screen counts as the left button. The
    // others report the fed state at once, without waiting for OnInput, and an unknown button
    // reads as not held.
    if (button == 0) {
        return primaryHeld_;
    }
    return button > 0 && button < static_cast<int>(mouseButtons_.size()) && mouseButtons_[button];
}

Vec2 InputSystem::movementAxis() const {
    // A held axis wins even when it is zero, which lets a script pin the player in place.
    if (heldMovement_.has_value()) {
        return ClampLength(*heldMovement_);
    }
    const Vec2 stick{gamepadAxis(GamepadAxis::kLeftX), gamepadAxis(GamepadAxis::kLeftY)};
    if (glm::length(stick) > kStickDeadZone) {
        return ClampLength(stick);
    }
    const auto either = [this](KeyCode a, KeyCode b) { return keyHeld(a) || keyHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel out: A and D together give 0.
    const Vec2 keys{either(KeyCode::kD, KeyCode::kRightArrow) - either(KeyCode::kA, KeyCode::kLeftArrow),
                    either(KeyCode::kW, KeyCode::kUpArrow) - either(KeyCode::kS, KeyCode::kDownArrow)};
    // Zero is returned as it is, since normalizing it would divide by zero. W with D gives (1, 1),
    // brought down to length 1 so diagonals are no faster.
    return keys == Vec2(0.0f) ? keys : glm::normalize(keys) * std::min(1.0f, glm::length(keys));
}

void InputSystem::MouseMove(Vec2 position) {
    const Vec2 delta = position - mousePosition_;
    // Recorded even with no button down, so the next press starts at the right place and the next
    // delta covers only new movement.
    mousePosition_ = position;
    if (mouseButtons_[0]) {
        Queue({RawKind::kMove, finger::kMouse, position});
    }
    if (mouseButtons_[1]) {
        mouseLookPosition_ = WrapLook(mouseLookPosition_ + delta);
        RawEvent move{RawKind::kMoveBy, finger::kMouseLook, mouseLookPosition_};
        move.delta = delta;
        Queue(move);
    }
}

void InputSystem::MouseButton(int button, bool down) {
    if (button < 0 || button >= static_cast<int>(mouseButtons_.size()) || mouseButtons_[button] == down) {
        return;
    }
    mouseButtons_[button] = down;
    if (button == 0) {
        Queue({down ? RawKind::kDown : RawKind::kUp, finger::kMouse, mousePosition_});
    } else if (button == 1) {
        if (down) {
            mouseLookPosition_ = LookAnchor();
        }
        Queue({down ? RawKind::kDown : RawKind::kUp, finger::kMouseLook, mouseLookPosition_});
    }
}

void InputSystem::Key(KeyCode key, bool down) {
    // kCount is one past the last slot of keys_, and neither value stands for a key.
    if (key == KeyCode::kNone || key == KeyCode::kCount) {
        return;
    }
    RawEvent event{RawKind::kKey};
    event.key = key;
    event.down = down;
    Queue(event);
}

void InputSystem::SetGamepadAxis(GamepadAxis axis, float value) {
    if (axis != GamepadAxis::kCount) {
        axes_[static_cast<int>(axis)] = std::clamp(value, -1.0f, 1.0f);
    }
}

// Only queues the releases, so touches and keys change at the next OnInput. A bound key's touch is
// cancelled first; its key release shares the pseudo finger and so follows one frame later,
// finding no touch to end.
void InputSystem::ReleaseAll() {
    for (const Touch& touch : touches_) {
        if (touch.held()) {
            Queue({RawKind::kCancel, touch.fingerId, touch.position});
        }
    }
    for (int key = 0; key < static_cast<int>(keys_.size()); ++key) {
        if (keys_[key].held) {
            Key(static_cast<KeyCode>(key), false);
        }
    }
    // No release is queued here, as the cancels above cover the mouse's touches; when the real
    // button comes up later, MouseButton sees no change and ignores it.
    mouseButtons_ = {};
    // With the stick back at rest, the next DriveStickLook ends its own drag.
    axes_ = {};
    heldMovement_.reset();
}

void RegisterInputSystem() {
    // Input comes first in its moment: the UI's event system reads the touches made here.
    RegisterWorldSystem(-1000, [] { return std::make_unique<InputSystem>(); });
}

}  // namespace tollip
