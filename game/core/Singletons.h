#pragma once
// Singleton bases, each generic over the concrete class that derives from it.
//
//   SingletonBehivour<T>    a behaviour found in the loaded scenes on demand
//   SingletonDontDestroy<T> a behaviour that claims its slot on creation and survives scene loads
//   Singleton<T>            a plain object made on first use
//
// The popup factory (PopupSingleton) lives in PopupSingleton.h.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/EventBus.h"

namespace tollip::game {

// The first active T in the loaded scenes, in creation order; null when there is none.
template <class T>
T* FindObjectOfType() {
    World* world = World::currentOrNull();
    if (world == nullptr) {
        return nullptr;
    }
    for (GameObject* object : world->AllObjects()) {
        if (!object->activeInHierarchy() || object->scene() == nullptr || !object->scene()->isLoaded()) {
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
class SingletonBehivour : public EventBehaviour {
  public:
    // Fills an empty (or destroyed) slot by searching the loaded scenes; may return null.
    static T* Instance() {
        if (!instance) {
            instance = Ref<T>(FindObjectOfType<T>());
        }
        return instance.get();
    }

    // A copy made while the slot holds a live object removes its own scene object. The slot is
    // filled only by Instance, so this happens only once someone has asked for it.
    void Awake() override {
        if (instance && instance.get() != static_cast<T*>(this)) {
            Object::Destroy(&gameObject());
        }
    }

  protected:
    static inline Ref<T> instance;
};

template <class T>
class SingletonDontDestroy : public EventBehaviour {
  public:
    static inline Ref<T> Instance;

    void Awake() override {
        if (Instance && Instance.get() != static_cast<T*>(this)) {
            Object::Destroy(&gameObject());
            return;
        }
        Instance = Ref<T>(static_cast<T*>(this));
        Object::DontDestroyOnLoad(&gameObject());
    }
};

// The scene's parent of popups made by the popup factory.
class UIManager : public SingletonBehivour<UIManager> {};

// The parent of popups that survive scene loads. On creation it only marks its object to
// survive; it never destroys a copy of itself.
class UIManagerDontDestroyOnload : public SingletonBehivour<UIManagerDontDestroyOnload> {
  public:
    void Awake() override { Object::DontDestroyOnLoad(&gameObject()); }
};

}  // namespace tollip::game
