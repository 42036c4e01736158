/*
 * Decides which canvases form layers of their own and how many pixels a canvas unit takes.
 * Enabling a canvas registers it with the world's event system, which asks SortsByItself and
 * scaleFactor while it builds and lays out the UI. The scale comes from a CanvasScaler on the same
 * object, which compares the screen with a reference size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace tollip {
bool Canvas::SortsByItself() const {
    if (overrideSorting) {
        return true;
    }
    // Disabled canvases above do not count, so a canvas with only such ancestors acts as a root.
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        const Canvas* above = t->gameObject().GetComponent<Canvas>();
        if (above != nullptr && above->enabled()) {
            return false;
        }
    }
    return true;
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr) {
        return 1.0f;
    }
    return scaler->ComputeScaleFactor(pixelRect().size());
}

Rect Canvas::pixelRect() {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::OnEnable() {
    if (EventSystem* events = gameObject().world().GetSystem<EventSystem>()) {
        events->RegisterCanvas(*this);
    }
}

void Canvas::OnDisable() {
    if (EventSystem* events = gameObject().world().GetSystem<EventSystem>()) {
        events->UnregisterCanvas(*this);
    }
}

float CanvasScaler::ComputeScaleFactor(Vec2 screenSize) const {
    if (uiScaleMode == CanvasScaleMode::kConstantPixelSize) {
        return scaleFactor;
    }
    const Vec2 reference = ReferenceFor(screenSize);
    // A zero size would divide by zero or feed a zero to log2 below, so the scale falls back to 1.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return 1.0f;
    }
    // For a 1440x1920 screen and a 1080x1920 reference the ratios are 1.33 and 1: expand gives 1,
    // shrink gives 1.33, and matching runs from 1.33 at 0 to 1 at 1.
    const Vec2 ratio = screenSize / reference;
    switch (screenMatchMode) {
        case ScreenMatchMode::kExpand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::kShrink:
            return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::kMatchWidthOrHeight:
            break;
    }
    // Blending logarithms keeps the blend fair to both axes: halving one ratio and doubling the
    // other cancels out at 0.5.
    return std::exp2(mathf::Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
}

Vec2 CanvasScaler::ReferenceFor(Vec2 screenSize) const {
    // A 1920x1080 screen is turned against a 1080x1920 reference; swapping the reference gives
    // ratios of 1 and 1 instead of 1.78 and 0.56. A square counts as portrait.
    const bool turned = (screenSize.x > screenSize.y) != (referenceResolution.x > referenceResolution.y);
    return turnWithScreen && turned ? Vec2{referenceResolution.y, referenceResolution.x}
                                    : referenceResolution;
}

void RegisterCanvas() {
    TypeRegistry::Register<Canvas>("Canvas", [](auto& type) {
        type.Field("sortingOrder", &Canvas::sortingOrder);
        type.Field("overrideSorting", &Canvas::overrideSorting);
    });
    TypeRegistry::RegisterEnum<CanvasScaleMode>("CanvasScaleMode");
    TypeRegistry::RegisterEnum<ScreenMatchMode>("ScreenMatchMode");
    TypeRegistry::Register<CanvasScaler, Component>("CanvasScaler", [](auto& type) {
        type.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
        type.Field("referenceResolution", &CanvasScaler::referenceResolution);
        type.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
        type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
        type.Field("turnWithScreen", &CanvasScaler::turnWithScreen);
        type.Field("scaleFactor", &CanvasScaler::scaleFactor);
    });
}

}  // namespace tollip
