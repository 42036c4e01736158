#pragma once
// Singleton<T>: a plain object made with its parameterless constructor on first use, living for
// the whole run. Annotated methods of plain classes are not described by the type registry, so
// their listener registration finds nothing to register.

namespace tollip::game {

template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (instance == nullptr) {
            instance = new T();  // never freed: lives until the process ends
            instance->Init();
        }
        return *instance;
    }
    virtual ~Singleton() = default;
    virtual void Init() {}

  private:
    static inline T* instance = nullptr;
};

}  // namespace tollip::game
