#pragma once
// PopupSingleton<T>: the popup factory. The first Instance() of a popup type loads the object
// template at resource path "Popup/" followed by the type's registered name, instantiates it and
// places it under the UI parent: UIManagerDontDestroyOnload when the type is annotated with
// ContDestroyOnloadAttribute(true), UIManager otherwise, at local position zero and scale 1.
// Later calls return the same popup until it is destroyed; the next call then makes a new one.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "game/core/EventBus.h"
#include "game/core/Singletons.h"

namespace tollip::game {

// Makes the scene object of a popup of the registered `type` and places it; null (with the
// reason logged) when the type is not registered or its template cannot be made.
GameObject* MakePopupObject(const TypeInfo* type);

template <class T>
class PopupSingleton : public EventBehaviour {
  public:
    static T* Instance() {
        if (!instance) {
            instance = Ref<T>(Make());
        }
        return instance.get();
    }

  private:
    static T* Make() {
        GameObject* object = MakePopupObject(TypeRegistry::Get().Find<T>());
        if (object == nullptr) {
            return nullptr;
        }
        T* popup = object->GetComponent<T>();
        if (popup == nullptr) {
            Log::Error("the popup template of " + TypeRegistry::Get().Find<T>()->name + " has no " +
                           TypeRegistry::Get().Find<T>()->name + " behaviour",
                       object);
            Object::Destroy(object);
        }
        return popup;
    }

    static inline Ref<T> instance;
};

}  // namespace tollip::game
