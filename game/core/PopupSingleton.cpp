/*
 * Turns a registered popup type into a placed scene object: the annotation picks the parent, the
 * type's name gives the template path, and the result is null if any step before placement fails.
 */
#include "game/core/PopupSingleton.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace tollip::game {

GameObject* MakePopupObject(const TypeInfo* type) {
    if (type == nullptr) {
        Log::Error("a popup type must be registered to be made from its template");
        return nullptr;
    }
    const Annotation* marked = type->FindAnnotation(kContDestroyOnloadAttribute);
    const bool keep = marked != nullptr && marked->boolValue;
    Transform* parent = nullptr;
    if (keep) {
        if (UIManagerDontDestroyOnload* surviving = UIManagerDontDestroyOnload::Instance()) {
            parent = &surviving->transform();
        }
    } else if (UIManager* scene = UIManager::Instance()) {
        parent = &scene->transform();
    }
    const std::string path = "Popup/" + type->name;
    const auto prefab = Assets::LoadPrefab(path);
    if (prefab == nullptr) {
        return nullptr;  // the loader has logged why
    }
    GameObject* object = Assets::Instantiate(*prefab, parent);
    if (object == nullptr) {
        return nullptr;
    }
    // A missing parent is logged but does not stop the popup, which is still returned. A popup
    // meant to survive loads must then be marked itself, since no surviving parent carries it.
    if (parent == nullptr) {
        Log::Error("no " + std::string(keep ? "UIManagerDontDestroyOnload" : "UIManager") +
                       " to hold the popup " + path,
                   object);
        if (keep) {
            Object::DontDestroyOnLoad(object);
        }
    }
    // Set after parenting, so both values are relative to the UI parent and replace whatever the
    // template had.
    object->transform().SetLocalScale(Vec3(1.0f));
    object->transform().SetLocalPosition(Vec3(0.0f));
    return object;
}

}  // namespace tollip::game
