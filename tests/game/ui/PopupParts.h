#pragma once
// What the popup tests build their popups from: plain children and effect buttons.

#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game::popup_parts {

inline GameObject* Child(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* child = GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
    child->SetActive(active);
    return child;
}

inline Ref<ButtonEffectLogic> Button(GameObject* parent, const std::string& name) {
    return Ref<ButtonEffectLogic>(Child(parent, name)->AddComponent<ButtonEffectLogic>());
}

}  // namespace tollip::game::popup_parts
