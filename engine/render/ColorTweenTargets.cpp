// Lets authored colour tweens reach a light's colour and a renderer's material colour. A
// renderer's tween recolours its own copy of the material, as reading the material does.

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/ColorAccess.h"

namespace tollip {
void RegisterColorTweenTargets() {
    RegisterColorAccessFinder([](GameObject& object) {
        Light* light = object.GetComponent<Light>();
        if (light == nullptr) {
            return ColorAccess{};
        }
        return ColorAccess{light, [light] { return light->color; },
                           [light](Color color) { light->color = color; }};
    });
    RegisterColorAccessFinder([](GameObject& object) {
        MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
        if (renderer == nullptr) {
            return ColorAccess{};
        }
        return ColorAccess{renderer, [renderer] { return renderer->material()->color(); },
                           [renderer](Color color) { renderer->material()->SetColor(color); }};
    });
}

}  // namespace tollip
