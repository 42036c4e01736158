#pragma once
// Component and Behaviour: what a scene object is made of.
//
// A Behaviour is called by the world at fixed moments. The world calls a hook only on behaviours
// whose class overrides it; overrides must be public so the world can see them (see HookMask).

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace tollip {

class Collider;
class Collider2D;
struct Collision;
class TypeInfo;

class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& GetName() const override;

    template <class T>
    T* GetComponent() const;

    // The registered type of this component, when it was made through the type registry or
    // AddComponent of a registered class; null otherwise.
    const TypeInfo* typeInfo() const { return typeInfo_; }

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
};

// Bits naming the hooks a behaviour class overrides.
enum HookBits : uint32_t {
    kHookAwake = 1u << 0,
    kHookOnEnable = 1u << 1,
    kHookStart = 1u << 2,
    kHookUpdate = 1u << 3,
    kHookFixedUpdate = 1u << 4,
    kHookLateUpdate = 1u << 5,
    kHookOnDisable = 1u << 6,
    kHookOnDestroy = 1u << 7,
    kHookTrigger = 1u << 8,
    kHookCollision = 1u << 9,
    kHookTrigger2D = 1u << 10,
    kHookMouseDown = 1u << 11,
    kHookApplication = 1u << 12,
};

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a timed sequence owned by this behaviour. It runs at once up to its first wait.
    // It ends when it finishes, when it is stopped, or when this object is deactivated or
    // destroyed; disabling the behaviour alone does not end it.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics hooks, delivered after each physics step.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}

    // A tap on one of this object's colliders.
    virtual void OnMouseDown() {}

    // The application going to the background (true) and back (false); quitting.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    uint32_t hooks() const { return hooks_; }
    bool HasHook(HookBits bit) const { return (hooks_ & bit) != 0; }

  private:
    friend class World;
    friend class GameObject;
    template <class T>
    friend uint32_t HookMask();

    uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    int updateSlot_ = -1;
    int fixedUpdateSlot_ = -1;
    int lateUpdateSlot_ = -1;
    int startSlot_ = -1;
};

namespace detail {
template <class Pointer, class Base>
constexpr bool kOverrides = !std::is_same_v<Pointer, Base>;
}

// The hooks that T overrides, read from the types of its member pointers at compile time: a
// hook T does not override still has Behaviour's own member-pointer type.
template <class T>
uint32_t HookMask() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        using B = Behaviour;
        uint32_t mask = 0;
        using V = void (B::*)();
        if (detail::kOverrides<decltype(&T::Awake), V>)
            mask |= kHookAwake;
        if (detail::kOverrides<decltype(&T::OnEnable), V>)
            mask |= kHookOnEnable;
        if (detail::kOverrides<decltype(&T::Start), V>)
            mask |= kHookStart;
        if (detail::kOverrides<decltype(&T::Update), V>)
            mask |= kHookUpdate;
        if (detail::kOverrides<decltype(&T::FixedUpdate), V>)
            mask |= kHookFixedUpdate;
        if (detail::kOverrides<decltype(&T::LateUpdate), V>)
            mask |= kHookLateUpdate;
        if (detail::kOverrides<decltype(&T::OnDisable), V>)
            mask |= kHookOnDisable;
        if (detail::kOverrides<decltype(&T::OnDestroy), V>)
            mask |= kHookOnDestroy;
        using TriggerHook = void (B::*)(Collider&);
        if (detail::kOverrides<decltype(&T::OnTriggerEnter), TriggerHook> ||
            detail::kOverrides<decltype(&T::OnTriggerExit), TriggerHook>) {
            mask |= kHookTrigger;
        }
        using CollisionHook = void (B::*)(const Collision&);
        if (detail::kOverrides<decltype(&T::OnCollisionEnter), CollisionHook> ||
            detail::kOverrides<decltype(&T::OnCollisionStay), CollisionHook> ||
            detail::kOverrides<decltype(&T::OnCollisionExit), CollisionHook>) {
            mask |= kHookCollision;
        }
        using Trigger2DHook = void (B::*)(Collider2D&);
        if (detail::kOverrides<decltype(&T::OnTriggerEnter2D), Trigger2DHook> ||
            detail::kOverrides<decltype(&T::OnTriggerExit2D), Trigger2DHook>) {
            mask |= kHookTrigger2D;
        }
        if (detail::kOverrides<decltype(&T::OnMouseDown), V>)
            mask |= kHookMouseDown;
        if (detail::kOverrides<decltype(&T::OnApplicationPause), void (B::*)(bool)> ||
            detail::kOverrides<decltype(&T::OnApplicationQuit), V>) {
            mask |= kHookApplication;
        }
        return mask;
    }
}

}  // namespace tollip
