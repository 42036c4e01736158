#pragma once
// What the event system tells UI behaviours about a pointer (a finger, the mouse, a bound key),
// and the interfaces through which they listen. A behaviour implements the handlers it needs
// beside deriving from Behaviour; only enabled behaviours of active objects are called.
//
// An event goes to the first object, from the one hit up through its parents, that has a
// handler for it: a press on a button's label reaches the button. Enter and exit go to every
// object on the way from the hit object up to the first one the pointer was already inside.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace tollip {

class GameObject;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0.0f};            // pixels, bottom-left origin
    Vec2 delta{0.0f};               // movement since the previous frame
    Vec2 pressPosition{0.0f};       // where the pointer went down
    GameObject* hovered = nullptr;  // the topmost raycast target under the pointer, if any
    GameObject* pressed = nullptr;  // the object that took the press, if any
    bool dragging = false;
    bool eligibleForClick = false;
};

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A release over the same object that took the press, without a drag that moved the press away.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Drags start once the pointer has moved EventSystem::dragThreshold pixels from its press.
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace tollip
