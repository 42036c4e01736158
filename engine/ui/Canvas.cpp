/*
 * Works out the screen area and pixel scale of a UI layer, and keeps the event system's list of
 * canvases in step with which ones are enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace tollip {
namespace {

const bool kRegistered = TypeRegistry::Register<Canvas>(
    "Canvas", [](auto& type) { type.Field("sortingOrder", &Canvas::sortingOrder); });

const bool kScaleModeRegistered = TypeRegistry::RegisterEnum<CanvasScaleMode>(
    "CanvasScaleMode", {{"ConstantPixelSize", static_cast<int>(CanvasScaleMode::kConstantPixelSize)},
                        {"ScaleWithScreenSize", static_cast<int>(CanvasScaleMode::kScaleWithScreenSize)}});

// Component is named as the base because CanvasScaler, unlike Canvas, is not a Behaviour.
const bool kScalerRegistered =
    TypeRegistry::Register<CanvasScaler, Component>("CanvasScaler", [](auto& type) {
        type.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
        type.Field("referenceResolution", &CanvasScaler::referenceResolution);
        type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
        type.Field("scaleFactor", &CanvasScaler::scaleFactor);
    });

}  // namespace

float Canvas::scaleFactor() const {
    // Looks on this object alone; a scaler on a parent has no effect here.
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
    (void)kRegistered;
    (void)kScaleModeRegistered;
    (void)kScalerRegistered;
    // A world may have no EventSystem, in which case the canvas works unregistered. OnDisable
    // makes the same check.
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
    // A zero or negative size has no usable logarithm or ratio, so the scale falls back to 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    // Blending logarithms keeps the blend fair to both axes: halving one ratio and doubling the
    // other cancels out at 0.5.
    const float widthLog = std::log2(screenSize.x / referenceResolution.x);
    // With a 2160 x 960 screen and a 1080 x 1920 reference, the logs are 1 and -1. A match of 0
    // gives 2, a match of 1 gives 0.5, and 0.5 gives 2 to the power 0, which is 1.
    const float heightLog = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(mathf::Lerp(widthLog, heightLog, matchWidthOrHeight));
}

}  // namespace tollip
