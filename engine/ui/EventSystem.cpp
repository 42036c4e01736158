/*
 * Turns the canvases into a flat list of nodes in draw order, places them on the screen and sends
 * touches to the topmost graphic under them. RebuildIfDirty and AddSubtree make nodes_, Layout
 * fills placed_ index for index, and raycasts read both from the back while the draw list reads
 * them from the front. OnInput runs Press, Move and Release for each finger, with PointerState
 * carrying the hovered, pressed and dragged objects between frames. Enter and exit go to whole
 * parent chains; the other events go to one object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace tollip {
namespace {

// Interactability is not asked here, so a Selectable that is not interactable still takes the
// event and keeps it from its parents, while a disabled one is passed over.
bool IsListening(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour != nullptr && behaviour->IsAlive() && behaviour->isActiveAndEnabled();
}

template <class Handler>
bool CanHandle(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<const Handler*>(component.get()) != nullptr && IsListening(*component)) {
            return true;
        }
    }
    return false;
}

// The first object from `object` up through its parents with a listening handler.
template <class Handler>
GameObject* HandlerOf(GameObject* object) {
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (CanHandle<Handler>(t->gameObject())) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

// Calls every listening handler on the object. Handlers may destroy or deactivate things, so the
// components are held by handles and checked before each call.
template <class Handler, class Call>
void Execute(GameObject* object, Call call) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    // Collecting first also fixes who is called: a component added by one of the handlers waits
    // for the next event.
    std::vector<Ref<Component>> components;
    for (const auto& component : object->components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) {
            components.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& component : components) {
        if (Component* live = component.get(); live != nullptr && IsListening(*live)) {
            call(*dynamic_cast<Handler*>(live));
        }
    }
}

// A nested canvas that sorts by itself is a layer of its own, not part of its parent's.
bool StartsOwnLayer(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->enabled() && canvas->overrideSorting;
}

Vec2 LocalScale2D(const GameObject& object) {
    const Vec3& scale = object.transform().localScale();
    return {scale.x, scale.y};
}

Graphic* FirstEnabledGraphic(const GameObject& object) {
    for (const auto& component : object.components()) {
        // One graphic stands for the object, so a second enabled one is neither drawn nor hit.
        // Testing enabled() is enough because AddSubtree has already left out inactive objects.
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic != nullptr && graphic->IsAlive() && graphic->enabled()) {
            return graphic;
        }
    }
    return nullptr;
}

// The rect is in screen pixels; unitScale is how many pixels one of the object's own units takes
// on each axis.
struct SinglePlacement {
    Rect rect;
    Vec2 unitScale{1.0f};
};

// Lays out one object by walking up to its canvas; for single queries, not for whole canvases.
std::optional<SinglePlacement> PlaceSingle(const GameObject& object) {
    if (!object.activeInHierarchy()) {
        return std::nullopt;
    }
    const Transform* parent = object.transform().parent();
    // The recursion climbs to the top and the answers come back down: objects above the first
    // enabled canvas yield nothing, that canvas yields the screen, and what lies below is placed
    // in its parent's rect. A nested canvas finds a placement above it, so its own scale factor is
    // not used.
    std::optional<SinglePlacement> above =
        parent != nullptr ? PlaceSingle(parent->gameObject()) : std::nullopt;
    if (!above) {
        const Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas == nullptr || !canvas->enabled()) {
            return std::nullopt;
        }
        return SinglePlacement{Canvas::pixelRect(), Vec2(canvas->scaleFactor())};
    }
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return above;
    }
    const Vec2 scale = LocalScale2D(object);
    // Scales multiply down the chain: under a canvas at 2 pixels per unit, a child with local
    // scale 0.5 has 1 pixel per unit.
    return SinglePlacement{rect->Place(above->rect, above->unitScale, scale), above->unitScale * scale};
}

}  // namespace

EventSystem* EventSystem::current() {
    World* world = World::currentOrNull();
    return world != nullptr ? world->GetSystem<EventSystem>() : nullptr;
}

std::optional<Rect> EventSystem::ScreenRectOf(const GameObject& object) {
    const std::optional<SinglePlacement> placed = PlaceSingle(object);
    return placed ? std::optional<Rect>(placed->rect) : std::nullopt;
}

std::optional<Vec2> EventSystem::UnitScaleOf(const GameObject& object) {
    const std::optional<SinglePlacement> placed = PlaceSingle(object);
    return placed ? std::optional<Vec2>(placed->unitScale) : std::nullopt;
}

void EventSystem::RegisterCanvas(Canvas& canvas) {
    // A canvas registered twice keeps its first position, which decides the order among canvases
    // with equal sortingOrder.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
    MarkLayoutDirty();
}

void EventSystem::UnregisterCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    MarkLayoutDirty();
}

void EventSystem::RebuildIfDirty() {
    if (!layoutDirty_) {
        return;
    }
    layoutDirty_ = false;
    std::vector<CanvasSorting> sorting;
    sorting.reserve(canvases_.size());
    for (const Canvas* canvas : canvases_) {
        sorting.push_back({canvas, canvas->sortingOrder, canvas->overrideSorting});
    }
    // The dirty flag only asks for this check. The sorting fields are public and can change
    // without notice, so they are compared with the last build, as are the canvases' order and the
    // world's structure version. Moved rectangles need no rebuild, since Layout computes the
    // placements on every call.
    const uint64_t structure = world().structureVersion();
    if (built_ && structure == builtStructure_ && sorting == builtSorting_) {
        return;
    }
    built_ = true;
    builtStructure_ = structure;
    builtSorting_ = std::move(sorting);
    nodes_.clear();
    std::vector<Canvas*> ordered;
    for (Canvas* canvas : canvases_) {
        // A nested canvas that does not sort by itself is left out here and reached through its
        // parent's subtree.
        if (canvas->IsAlive() && canvas->isActiveAndEnabled() && canvas->SortsByItself()) {
            ordered.push_back(canvas);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : ordered) {
        AddSubtree(canvas->gameObject(), -1, *canvas);
    }
    placed_.resize(nodes_.size());
}

void EventSystem::AddSubtree(GameObject& object, int parent, const Canvas& canvas) {
    if (!object.activeInHierarchy() || !object.IsAlive()) {
        return;
    }
    // Taken before the children are added. Parent-first order is both the draw order and what lets
    // Layout place a node from an entry it has already filled.
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(
        {&object, object.GetComponent<RectTransform>(), FirstEnabledGraphic(object), parent, &canvas});
    for (Transform* child : object.transform().children()) {
        // RebuildIfDirty collects these canvases as layers; adding them here too would list them
        // twice.
        if (!StartsOwnLayer(child->gameObject())) {
            AddSubtree(child->gameObject(), index, canvas);
        }
    }
}

void EventSystem::Layout() {
    RebuildIfDirty();
    const Rect screen = Canvas::pixelRect();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        if (node.parent < 0) {
            // A nested canvas of its own layer is still placed inside its parents.
            const Transform* above = node.object->transform().parent();
            // The parent belongs to another layer that may come later in the list, as with a
            // nested canvas at order -1 under a parent at 0, so its entry in placed_ may not be
            // filled yet and it is placed by its own walk.
            const std::optional<SinglePlacement> inside =
                above != nullptr ? PlaceSingle(above->gameObject()) : std::nullopt;
            if (inside && node.rect != nullptr) {
                const Vec2 scale = LocalScale2D(*node.object);
                placed_[i] = {node.rect->Place(inside->rect, inside->unitScale, scale),
                              inside->unitScale * scale};
            } else {
                // Without a RectTransform the layer takes its parent's place; with no enabled
                // canvas above, it is a root and covers the screen.
                placed_[i] = inside ? Placed{inside->rect, inside->unitScale}
                                    : Placed{screen, Vec2(node.canvas->scaleFactor())};
            }
            continue;
        }
        const Placed& above = placed_[node.parent];
        if (node.rect == nullptr) {
            placed_[i] = above;
            continue;
        }
        const Vec2 scale = LocalScale2D(*node.object);
        placed_[i] = {node.rect->Place(above.rect, above.unitScale, scale), above.unitScale * scale};
    }
}

std::vector<UiHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    Layout();
    std::vector<UiHit> hits;
    // The last node is the topmost. Only the rectangle and raycastTarget are tested, not the
    // colour, so a fully clear image such as the dropdown's blocker still catches touches.
    for (size_t i = nodes_.size(); i-- > 0;) {
        const Node& node = nodes_[i];
        if (node.graphic != nullptr && node.graphic->raycastTarget && placed_[i].rect.Contains(screenPoint)) {
            hits.push_back({node.object, node.graphic, node.object->layer(), placed_[i].rect});
        }
    }
    return hits;
}

GameObject* EventSystem::Raycast(Vec2 screenPoint) {
    Layout();
    for (size_t i = nodes_.size(); i-- > 0;) {
        const Node& node = nodes_[i];
        if (node.graphic != nullptr && node.graphic->raycastTarget && placed_[i].rect.Contains(screenPoint)) {
            return node.object;
        }
    }
    return nullptr;
}

void EventSystem::CollectDrawList(std::vector<UiDrawItem>& out) {
    Layout();
    out.clear();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        if (node.graphic != nullptr) {
            out.push_back({node.object, node.graphic, placed_[i].rect, placed_[i].unitScale.y, node.canvas});
        }
    }
}

// --- pointers ------------------------------------------------------------------------------

void EventSystem::OnInput() {
    // Objects may have moved, been reordered or reparented since the last frame.
    MarkLayoutDirty();
    const InputSystem* input = world().GetSystem<InputSystem>();
    if (input == nullptr) {
        return;
    }
    // Held as a copy, so the loop does not depend on the input system's list while handlers run.
    const std::vector<Touch> touches = input->touches();
    for (const Touch& touch : touches) {
        PointerState& state = pointers_[touch.fingerId];
        switch (touch.phase) {
            case TouchPhase::kBegan:
                Press(touch, state);
                break;
            case TouchPhase::kMoved:
            case TouchPhase::kStationary:
                Move(touch, state);
                break;
            case TouchPhase::kEnded:
            case TouchPhase::kCanceled:
                Release(touch, state, touch.phase == TouchPhase::kEnded);
                // Erased only after Release, which works on this entry by reference. A cancelled
                // touch gets the same clean-up but no click.
                pointers_.erase(touch.fingerId);
                break;
        }
    }
}

// The event is a snapshot, so callers build a new one after changing the state.
PointerEvent EventSystem::MakeEvent(const Touch& touch, const PointerState& state) const {
    PointerEvent event;
    event.pointerId = touch.fingerId;
    event.position = touch.position;
    event.delta = touch.deltaPosition;
    event.pressPosition = state.pressPosition;
    event.hovered = state.hovered.get();
    event.pressed = state.pressed.get();
    event.dragging = state.dragging;
    event.eligibleForClick = state.eligibleForClick;
    return event;
}

void EventSystem::Press(const Touch& touch, PointerState& state) {
    GameObject* hit = Raycast(touch.position);
    state = PointerState{};
    state.pressPosition = touch.position;
    state.eligibleForClick = true;
    PointerEvent event = MakeEvent(touch, state);
    UpdateHover(state, hit, event);

    GameObject* downHandler = HandlerOf<PointerDownHandler>(hit);
    // The nearest down handler counts as pressed; a click handler is used only when nothing up the
    // chain handles down. Release compares against this object to decide on a click.
    GameObject* pressed = downHandler != nullptr ? downHandler : HandlerOf<PointerClickHandler>(hit);
    state.pressed = pressed;
    state.dragged = HandlerOf<DragHandler>(hit);
    event = MakeEvent(touch, state);
    Execute<PointerDownHandler>(downHandler, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
    // A raycast target stops the world tap even if it has no handler.
    if (hit == nullptr) {
        Input::DispatchWorldTap(touch.position);
    }
}

void EventSystem::Move(const Touch& touch, PointerState& state) {
    PointerEvent event = MakeEvent(touch, state);
    UpdateHover(state, Raycast(touch.position), event);
    GameObject* dragged = state.dragged.get();
    if (dragged == nullptr) {
        return;
    }
    // Distance is measured from the press point, not from the last frame, so a slow drag adds up:
    // with a threshold of 10, steps of 4 start the drag at the third, at 12.
    if (!state.dragging && glm::length(touch.position - state.pressPosition) >= dragThreshold) {
        state.dragging = true;
        event = MakeEvent(touch, state);
        Execute<BeginDragHandler>(dragged, [&](BeginDragHandler& h) { h.OnBeginDrag(event); });
        // A drag taken by someone other than the pressed object ends that press without a click
        // (a list scrolled from one of its buttons).
        if (state.pressed.get() != dragged) {
            Execute<PointerUpHandler>(state.pressed.get(),
                                      [&](PointerUpHandler& h) { h.OnPointerUp(event); });
            state.eligibleForClick = false;
            // Cleared so that Release does not send this object a second pointer-up.
            state.pressed.reset();
        }
    }
    // The frame that starts a drag can also send its first OnDrag; a resting finger sends none.
    // The target is read from its handle again because OnBeginDrag may have destroyed it.
    if (state.dragging && touch.deltaPosition != Vec2(0.0f)) {
        event = MakeEvent(touch, state);
        Execute<DragHandler>(state.dragged.get(), [&](DragHandler& h) { h.OnDrag(event); });
    }
}

void EventSystem::Release(const Touch& touch, PointerState& state, bool allowClick) {
    GameObject* hit = Raycast(touch.position);
    PointerEvent event = MakeEvent(touch, state);
    GameObject* pressed = state.pressed.get();
    Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    // The nearest click handler under the release must be the pressed object: pressing a button's
    // icon and letting go over its label still clicks, but sliding off the button does not.
    if (allowClick && state.eligibleForClick && pressed != nullptr &&
        pressed == HandlerOf<PointerClickHandler>(hit)) {
        Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (state.dragging) {
        Execute<EndDragHandler>(state.dragged.get(), [&](EndDragHandler& h) { h.OnEndDrag(event); });
    }
    // Cleared before the final exit events, so those report no press and no drag. The null hit
    // then ends the hover, since a lifted finger is over nothing.
    state.pressed.reset();
    state.dragged.reset();
    state.dragging = false;
    event = MakeEvent(touch, state);
    UpdateHover(state, nullptr, event);
}

// Moves the hover by comparing parent chains; state.inside lists the objects the pointer is in,
// with or without handlers. When a finger slides from button A to button B in one panel, A exits,
// B enters and the panel hears nothing. Exits come before enters, and event.hovered already names
// the new object.
void EventSystem::UpdateHover(PointerState& state, GameObject* hit, PointerEvent& event) {
    GameObject* previous = state.hovered.get();
    event.hovered = hit;
    // The previous object is null on first contact or once it has been destroyed. Its chain cannot
    // be walked then, so whatever is still listed as inside leaves and the whole chain of the new
    // hit enters.
    if (hit == nullptr || previous == nullptr) {
        const std::vector<Ref<GameObject>> leaving = std::move(state.inside);
        state.inside.clear();
        state.hovered.reset();
        for (const Ref<GameObject>& object : leaving) {
            Execute<PointerExitHandler>(object.get(), [&](PointerExitHandler& h) { h.OnPointerExit(event); });
        }
        if (hit == nullptr) {
            return;
        }
        previous = nullptr;
    }
    if (previous == hit) {
        return;
    }
    // The nearest object both chains share keeps the pointer; only what lies below it changes.
    const Transform* common = nullptr;
    for (const Transform* t = &hit->transform(); t != nullptr && common == nullptr; t = t->parent()) {
        for (const Ref<GameObject>& object : state.inside) {
            if (object.get() == &t->gameObject()) {
                common = t;
                break;
            }
        }
    }
    if (previous != nullptr) {
        for (const Transform* t = &previous->transform(); t != nullptr && t != common; t = t->parent()) {
            GameObject* leaving = &t->gameObject();
            std::erase_if(state.inside, [leaving](const Ref<GameObject>& o) { return o.get() == leaving; });
            Execute<PointerExitHandler>(leaving, [&](PointerExitHandler& h) { h.OnPointerExit(event); });
        }
    }
    state.hovered = hit;
    std::vector<GameObject*> entering;
    // Sliding from a child onto its parent makes the parent the common object, so nothing enters.
    // Otherwise objects are recorded and later notified from the hit outwards.
    for (Transform* t = &hit->transform(); t != nullptr && t != common; t = t->parent()) {
        entering.push_back(&t->gameObject());
        state.inside.emplace_back(&t->gameObject());
    }
    for (GameObject* object : entering) {
        Execute<PointerEnterHandler>(object, [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
    }
}

void RegisterEventSystem() {
    // After the input system has made this frame's touches.
    RegisterWorldSystem(-900, [] { return std::make_unique<EventSystem>(); });
    // Key bindings and the automation press named elements at their centres, as a finger would.
    Input::SetElementLocator([](std::string_view name) -> std::optional<Vec2> {
        // The world is looked up on each call, so the locator holds no pointer to one. An element
        // that is missing, inactive or under no enabled canvas gives no position.
        World* world = World::currentOrNull();
        GameObject* object = world != nullptr ? world->Find(name) : nullptr;
        if (object == nullptr) {
            return std::nullopt;
        }
        const std::optional<Rect> rect = EventSystem::ScreenRectOf(*object);
        return rect ? std::optional<Vec2>(rect->center()) : std::nullopt;
    });
}

}  // namespace tollip
