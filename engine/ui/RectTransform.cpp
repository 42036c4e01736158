/*
 * Converts between an element's anchor-relative layout values and rectangles in pixels. Place does
 * the forward arithmetic from a parent rectangle, while screenRect asks EventSystem for the
 * finished result and rectSize divides that by the canvas scale to get back to canvas units.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace tollip {
// The upper-right corner must stay still, so the pivot takes only its share of the change. With
// sizeDelta 100, pivot 0.5 and position 0, offsetMin is -50; setting -30 gives sizeDelta 80 and
// position 10, and offsetMax stays 50.
void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - offsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (Vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::Stretch() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = Vec2(0.0f);
}

Rect RectTransform::Place(const Rect& parent, Vec2 unitScale, Vec2 localScale) const {
    const Vec2 boxMin = parent.min() + anchorMin * parent.size();
    const Vec2 boxMax = parent.min() + anchorMax * parent.size();
    const Vec2 size = (boxMax - boxMin) + sizeDelta * unitScale;
    const Vec2 pivotPoint = boxMin + (boxMax - boxMin) * pivot + anchoredPosition * unitScale;
    const Vec2 scaled = size * localScale;
    // The pivot point is found before localScale applies, so scaling leaves it where it is.
    const Vec2 corner = pivotPoint - scaled * pivot;
    return {corner.x, corner.y, scaled.x, scaled.y};
}

std::optional<Rect> RectTransform::screenRect() const {
    return EventSystem::ScreenRectOf(gameObject());
}

Vec2 RectTransform::rectSize() const {
    const std::optional<Rect> rect = screenRect();
    const std::optional<Vec2> unitScale = EventSystem::UnitScaleOf(gameObject());
    if (!rect || !unitScale || unitScale->x == 0.0f || unitScale->y == 0.0f) {
        // With no usable canvas sizeDelta stands in, which makes anchorBoxSize come out as zero.
        return sizeDelta;
    }
    return rect->size() / *unitScale;
}

Vec2 RectTransform::anchorBoxSize() const {
    return rectSize() - sizeDelta;
}

void RegisterRectTransform() {
    TypeRegistry::Register<RectTransform, Component>("RectTransform", [](auto& type) {
        type.Field("anchorMin", &RectTransform::anchorMin);
        type.Field("anchorMax", &RectTransform::anchorMax);
        type.Field("pivot", &RectTransform::pivot);
        type.Field("anchoredPosition", &RectTransform::anchoredPosition);
        type.Field("sizeDelta", &RectTransform::sizeDelta);
        type.Method("Stretch", &RectTransform::Stretch);
    });
}

}  // namespace tollip
