#pragma once
// ColorAccess: how the tween module reaches the colour of a scene object (its image, text, light
// or renderer's material) without knowing those classes. The module that owns a coloured
// component registers a finder once, from a static initialiser:
//
//   const bool kFinder = RegisterColorAccessFinder([](GameObject& object) {
//       Image* image = object.GetComponent<Image>();
//       if (image == nullptr) return ColorAccess{};
//       return ColorAccess{image, [image] { return image->color(); }, [image](Color c) { image->SetColor(c);
//       }};
//   });
//
// Authored colour and fade tweens ask for the colour of their object through FindColorAccess.

#include <functional>

#include "engine/core/Math.h"

namespace tollip {

class GameObject;
class Object;

struct ColorAccess {
    Object* target = nullptr;  // the component whose colour it is; the tween dies with it
    std::function<Color()> get;
    std::function<void(Color)> set;

    explicit operator bool() const { return target != nullptr && get && set; }
};

using ColorAccessFinder = std::function<ColorAccess(GameObject& object)>;

bool RegisterColorAccessFinder(ColorAccessFinder finder);

// The first registered finder that knows a colour on this object; empty when none does.
ColorAccess FindColorAccess(GameObject& object);

}  // namespace tollip
