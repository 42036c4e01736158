#pragma once
// How clips reach a renderer's material colour without the animation module knowing the renderer.
// The render module installs the access once, from a static initialiser:
//
//   const bool kHook = SetMaterialColorAccess({
//       [](GameObject& o, Color& c) { ... read the material colour of o's renderer; false if none ... },
//       [](GameObject& o, const Color& c) { ... write it (the renderer's own copy); false if none ... }});
//
// Until it is installed, colour curves do nothing and the animator says so once per clip.

#include <functional>

#include "engine/core/Math.h"

namespace tollip {

class GameObject;

struct MaterialColorAccess {
    std::function<bool(GameObject& object, Color& color)> read;
    std::function<bool(GameObject& object, const Color& color)> write;

    explicit operator bool() const { return read && write; }
};

bool SetMaterialColorAccess(MaterialColorAccess access);
const MaterialColorAccess& GetMaterialColorAccess();

}  // namespace tollip
