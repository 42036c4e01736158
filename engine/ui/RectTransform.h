#pragma once
// RectTransform: where a UI element sits inside its parent's rectangle. It lives beside the
// object's Transform; the Transform's local scale still applies (about the pivot), so press
// effects and pop-in tweens that scale a transform scale the element, while its position and
// rotation are not used for layout.
//
// Layout, per axis, in the parent's rectangle:
//   anchor box   = parent.min + anchorMin * parent.size .. parent.min + anchorMax * parent.size
//   size         = anchor box size + sizeDelta
//   pivot point  = lerp(anchor box, pivot) + anchoredPosition
// Equal anchors give a fixed-size element at a point of the parent; spread anchors stretch it,
// and then offsetMin / offsetMax are the gaps to the anchor box's corners. Values are canvas
// units: the canvas scaler turns them into pixels.

#include <optional>
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include "engine/ui/Rect.h"

namespace tollip {

class RectTransform final : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // Lower-left and upper-right corners relative to the anchor box's corners.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.0f) - pivot); }
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();
    void SetSizeWithCurrentAnchors(Vec2 size) { sizeDelta = size - anchorBoxSize(); }

    // The place on screen, in pixels, as laid out now; empty when the object is not under an
    // active canvas.
    std::optional<Rect> screenRect() const;
    // The element's own size in canvas units (its rect's size before the canvas scale).
    Vec2 rectSize() const;

    // Places this element in `parent` (pixels), where `unitScale` pixels make one canvas unit on
    // each axis, then scales it about its pivot by `localScale`.
    Rect Place(const Rect& parent, Vec2 unitScale, Vec2 localScale) const;

  private:
    Vec2 anchorBoxSize() const;
};

}  // namespace tollip
