/*
 * Sets the canvas scaler's match value once, at Start, and does nothing on an object without a
 * scaler.
 */
#include "game/ui/CanvasScalerFitter.h"

#include "engine/input/Screen.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace tollip::game {
void CanvasScalerFitter::Start() {
    CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr) {
        return;
    }
    // A screen 2400 high and 1080 wide gives 2.22 and matches the width; 1920 by 1080 gives 1.78
    // and matches the height.
    const float ratio = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
    scaler->matchWidthOrHeight = ratio > kTallScreenRatio ? 0.0f : 1.0f;
}

void RegisterCanvasScalerFitter() {
    TypeRegistry::Register<CanvasScalerFitter>("CanvasScalerFitter", [](auto&) {});
}

}  // namespace tollip::game
