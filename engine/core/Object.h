#pragma once
// Object: the base of every scene object and component, and Ref<T>, the handle that reads as null
// once its object has been destroyed.

#include <cstdint>
#include <memory>
#include <string>

namespace tollip {

class GameObject;
class Transform;

// Shared between an object and every handle to it. `alive` drops to false when the object is
// destroyed, before its memory goes, so handles never dangle.
struct ObjectToken {
    bool alive = true;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A scene object's own name; a component answers with its object's name.
    virtual const std::string& GetName() const = 0;

    uint64_t GetInstanceId() const { return instanceId_; }
    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<ObjectToken>& Token() const { return token_; }

    // Destroys a scene object (with its children) or a component at the end of the frame, or
    // once `delaySeconds` of scaled time have passed. Destroying twice is harmless.
    static void Destroy(Object* object, float delaySeconds = 0.0f);

    // Moves the object's whole hierarchy into the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Copies a scene object (with its children and components) under `parent`, or at the root of
    // the active scene when parent is null. Object templates are instantiated through Assets.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

  protected:
    void MarkDead() { token_->alive = false; }

  private:
    friend class World;
    std::shared_ptr<ObjectToken> token_;
    uint64_t instanceId_ = 0;
    bool destroyRequested_ = false;
};

// A handle to an object. Copies are cheap; it reads as null once the object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
    Ref(T* object) {        // NOLINT(google-explicit-constructor)
        if (object != nullptr) {
            object_ = object;
            token_ = object->Token();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return token_ && token_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void reset() {
        object_ = nullptr;
        token_.reset();
    }

  private:
    T* object_ = nullptr;
    std::shared_ptr<ObjectToken> token_;
};

}  // namespace tollip
