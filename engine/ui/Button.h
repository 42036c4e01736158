#pragma once
// Selectable: a UI control that reacts to pointers while interactable. Button: a selectable that
// runs its click listeners when a press is released over it.
//
// Subclasses extend the pointer handlers by overriding them and calling the base first, so the
// control's own state stays right (an effect button plays its sound after the button's own
// pointer-down handling). A control that is not interactable keeps catching pointers (its image
// still covers what lies beneath) but does not click.

#include "engine/core/Component.h"
#include "engine/meta/EventList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace tollip {

enum class SelectionState { kNormal, kHighlighted, kPressed, kDisabled };

class Selectable : public Behaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // what a renderer tints by state; may be empty

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // For drawing: pressed while a pointer that went down on it is still down.
    SelectionState selectionState() const;
    bool pointerInside() const { return pointersInside_ > 0; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void OnDisable() override;

  private:
    int pointersInside_ = 0;
    int pointersDown_ = 0;
};

class Button : public Selectable, public PointerClickHandler {
  public:
    EventList onClick;

    void OnPointerClick(const PointerEvent& event) override;
    // Clicks as a released press would, when interactable.
    void Press();
};

}  // namespace tollip
