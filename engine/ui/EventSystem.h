#pragma once
// EventSystem: the world's UI layer. It knows the enabled canvases, lays out their elements,
// hit-tests screen points against raycast targets (topmost first), and at the input moment turns
// each touch into pointer events on UI behaviours:
//
//   finger down on an element     enter (the element and the parents it was not yet inside), down
//   moving                        enter / exit as the finger slides onto or off elements;
//                                 begin-drag after dragThreshold pixels, then drag
//   finger up                     up (to whoever took the down), click when released over that
//                                 same object, end-drag, then exit: a lifted finger hovers nothing
//   cancelled                     as up, without the click
//
// A finger that lands on no raycast target is a tap on the world (Input::DispatchWorldTap).
// The layout is read fresh for every query; only the list of elements is cached, and it is
// rebuilt whenever a UI behaviour is enabled or disabled and at the start of each frame.

#include <map>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/Touch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace tollip {

// One element hit by a screen point.
struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    int layer = 0;
    Rect screenRect;
};

// One element to draw, in draw order.
struct UiDrawItem {
    GameObject* object = nullptr;
    const Graphic* graphic = nullptr;  // an Image or a Text
    Rect screenRect;                   // pixels, after every scale
    float unitScale = 1.0f;            // pixels per canvas unit here (text sizes are in units)
    const Canvas* canvas = nullptr;
};

class EventSystem final : public WorldSystem {
  public:
    // The current world's event system.
    static EventSystem* current();

    void OnInput() override;
    void OnRender() override { MarkLayoutDirty(); }
    void OnObjectDestroyed(GameObject& object) override { MarkLayoutDirty(); }

    // Every raycast target under the point, topmost first.
    std::vector<UiHit> RaycastAll(Vec2 screenPoint);
    // The topmost raycast target under the point, or null.
    GameObject* Raycast(Vec2 screenPoint);
    bool IsPointerOverUI(Vec2 screenPoint) { return Raycast(screenPoint) != nullptr; }

    // Every graphic of every enabled canvas, in draw order, with its place on screen.
    void CollectDrawList(std::vector<UiDrawItem>& out);

    // The screen rectangle of an active object under an active canvas.
    static std::optional<Rect> ScreenRectOf(const GameObject& object);
    // Pixels per canvas unit for the object's children (the canvas scale times the scales on the way).
    static std::optional<Vec2> UnitScaleOf(const GameObject& object);

    // Pixels a pointer must travel from its press before a drag begins.
    float dragThreshold = 10.0f;

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    void MarkLayoutDirty() { layoutDirty_ = true; }

  private:
    struct Node {
        GameObject* object = nullptr;
        const RectTransform* rect = nullptr;  // null: placed as its parent
        Graphic* graphic = nullptr;           // the first enabled graphic, if any
        int parent = -1;                      // index in nodes_, -1 for a canvas root
        const Canvas* canvas = nullptr;
    };
    struct Placed {
        Rect rect;
        Vec2 unitScale{1.0f};
    };
    struct PointerState {
        Ref<GameObject> hovered;
        std::vector<Ref<GameObject>> inside;  // the hovered object and the parents entered with it
        Ref<GameObject> pressed;
        Ref<GameObject> dragged;
        Vec2 pressPosition{0.0f};
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void RebuildIfDirty();
    void AddSubtree(GameObject& object, int parent, const Canvas& canvas);
    void Layout();

    void Press(const Touch& touch, PointerState& state);
    void Move(const Touch& touch, PointerState& state);
    void Release(const Touch& touch, PointerState& state, bool allowClick);
    void UpdateHover(PointerState& state, GameObject* hit, PointerEvent& event);
    PointerEvent MakeEvent(const Touch& touch, const PointerState& state) const;

    std::vector<Canvas*> canvases_;  // in the order they were enabled
    std::vector<Node> nodes_;        // canvases by sorting order, each depth first
    std::vector<Placed> placed_;     // parallel to nodes_, refreshed by Layout
    std::map<int, PointerState> pointers_;
    bool layoutDirty_ = true;
    // What the nodes were last built from: the world's structure and each canvas's sorting. The
    // same again builds the same nodes, so the walk is skipped (it was a fifth of a frame).
    struct CanvasSorting {
        const Canvas* canvas = nullptr;
        int sortingOrder = 0;
        bool overrideSorting = false;
        bool operator==(const CanvasSorting&) const = default;
    };
    bool built_ = false;
    uint64_t builtStructure_ = 0;
    std::vector<CanvasSorting> builtSorting_;
};

}  // namespace tollip
