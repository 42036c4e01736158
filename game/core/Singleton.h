#pragma once
// Singleton<T>: a plain object made with its parameterless constructor on first use, living for
// the whole run. Being an EventClass, its described annotated methods listen to the event bus.

#include "game/core/EventClass.h"

namespace tollip::game {

template <class T>
class Singleton : public EventClass<T> {
  public:
    static T& Instance() {
        if (instance == nullptr) {
            instance = new T();  // never freed: lives until the process ends
            instance->Init();
        }
        return *instance;
    }
    virtual void Init() {}

  private:
    static inline T* instance = nullptr;
};

}  // namespace tollip::game
