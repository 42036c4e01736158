/*
 * Counts the pointers over and down on a control, so it stays pressed until the last of several
 * fingers lifts. The handlers change the counters, selectionState derives the look from them on
 * request, and OnDisable clears them. A button's click goes through Press, which checks
 * IsInteractable at that moment.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/meta/TypeRegistry.h"

namespace tollip {
SelectionState Selectable::selectionState() const {
    if (!IsInteractable()) {
        return SelectionState::kDisabled;
    }
    if (pointersDown_ > 0) {
        return SelectionState::kPressed;
    }
    return pointersInside_ > 0 ? SelectionState::kHighlighted : SelectionState::kNormal;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    ++pointersInside_;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    // An exit can arrive after OnDisable has zeroed the count, so it stops at 0; a count of -1
    // would swallow the next enter.
    pointersInside_ = std::max(0, pointersInside_ - 1);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    ++pointersDown_;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pointersDown_ = std::max(0, pointersDown_ - 1);
}

void Selectable::OnDisable() {
    pointersInside_ = 0;
    pointersDown_ = 0;
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

void Button::Press() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void RegisterButton() {
    TypeRegistry::Register<Selectable>("Selectable", [](auto& type) {
        type.Field("interactable", &Selectable::interactable);
        type.Field("targetGraphic", &Selectable::targetGraphic);
    });
    TypeRegistry::Register<Button, Selectable>("Button", [](auto& type) {
        type.Field("onClick", &Button::onClick);
        type.Method("Press", &Button::Press);
    });
}

}  // namespace tollip
