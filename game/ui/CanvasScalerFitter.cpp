/*
 * Compares the screen's proportions with a limit once, at Start, and sets the canvas scaler to
 * match.
 */
#include "game/ui/CanvasScalerFitter.h"

#include "engine/input/Screen.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<CanvasScalerFitter>("CanvasScalerFitter", [](auto&) {});
}  // namespace

void CanvasScalerFitter::Start() {
    (void)kRegistered;
    CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr) {
        return;
    }
    // The casts keep the fraction: 1920 high by 1080 wide gives 1.78 and matches the height, 2400
    // by 1080 gives 2.22 and matches the width.
    const float ratio = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
    scaler->matchWidthOrHeight = ratio > kTallScreenRatio ? 0.0f : 1.0f;
}

}  // namespace tollip::game
