#pragma once
// One finger on the screen, as a frame sees it.

#include "engine/core/Math.h"

namespace tollip {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};       // pixels from the bottom-left corner
    Vec2 deltaPosition{0.0f};  // movement since the previous frame, in pixels
    TouchPhase phase = TouchPhase::kBegan;

    bool held() const { return phase != TouchPhase::kEnded && phase != TouchPhase::kCanceled; }
};

// Finger ids below zero belong to pointers the engine makes itself.
namespace finger {
inline constexpr int kMouse = -1;        // the left mouse button
inline constexpr int kMouseLook = -2;    // a right-button drag, replayed on the right half
inline constexpr int kStickLook = -3;    // the right stick, replayed the same way
inline constexpr int kBoundKeys = -100;  // kBoundKeys - key: a key pressing a named button
}  // namespace finger

}  // namespace tollip
