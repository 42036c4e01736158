#pragma once
// The declarative event bus. A method listens for a key by carrying an EventAttribute annotation
// in its class's type description; its object registers every such method when it becomes
// enabled (behaviours) or when it is built (plain objects), and unregisters when it goes away.
// Publishing a key calls every listening method with the published elements as its arguments.
// Plain classes listen through EventClass (EventClass.h), behaviours through EventBehaviour.

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/meta/Value.h"
#include "game/core/EventClass.h"
#include "game/core/Singleton.h"

namespace tollip::game {

enum class EventKey { AssignPlayer = 0, CheckpointEndgame = 1, Endgame = 2, LoadScene = 3, LoadLevel = 4 };

// Annotation kinds, as they appear in type descriptions.
inline constexpr const char* kEventAttribute = "EventAttribute";
inline constexpr const char* kContDestroyOnloadAttribute = "ContDestroyOnloadAttribute";

// The annotation a listening method (or a message class) carries; no argument means key 0.
inline Annotation EventAttribute(EventKey key = EventKey::AssignPlayer) {
    return Annotation{kEventAttribute, static_cast<int>(key), false};
}
// Marks a popup class whose popup survives scene loads; no argument means false.
inline Annotation ContDestroyOnloadAttribute(bool isTrue = false) {
    return Annotation{kContDestroyOnloadAttribute, 0, isTrue};
}

// Plain base of message objects: `message` is the key of the most derived class's EventAttribute.
class EventData {
  public:
    virtual ~EventData() = default;
    EventKey message = EventKey::AssignPlayer;

  protected:
    explicit EventData(std::type_index messageClass);
};

// Derive messages as `struct Mine : EventMessage<Mine>` and annotate Mine's class description.
template <class Self>
class EventMessage : public EventData {
  protected:
    EventMessage() : EventData(std::type_index(typeid(Self))) {}
};

// The bus is a plain singleton: created on first use, it lives for the whole run.
class EventManager : public Singleton<EventManager> {
  public:
    // A behaviour's method. Once the behaviour's object is destroyed it is no longer called.
    void Listen(EventKey key, Object* listener, const MethodInfo* method);
    void Remove(EventKey key, Object* listener, const MethodInfo* method);
    // A plain object's method; `resolve` turns `identity` into the object as the registry's calls
    // take it. The object removes its methods before it goes away.
    void ListenPlain(EventKey key, void* identity, ResolveListener resolve, const MethodInfo* method);
    void RemovePlain(EventKey key, void* identity, const MethodInfo* method);

    // Calls every listening method of `key` with the elements of `datas` as its arguments, in
    // order of registration. A method that cannot take them stops the publication: it is logged,
    // the methods after it are not called and Push returns false. True otherwise, also when
    // nobody listens.
    bool Push(EventKey key, const std::vector<Argument>& datas);

    // For inspection: the methods `listener` has registered for `key`, in order.
    std::vector<const MethodInfo*> MethodsOf(EventKey key, const Object* listener) const;
    template <class Self>
    std::vector<const MethodInfo*> MethodsOf(EventKey key, const EventClass<Self>& listener) const {
        return MethodsOf(key, static_cast<const void*>(&listener));
    }

  private:
    struct ListenerEntry {
        void* self = nullptr;  // the identity; as MethodInfo::call takes it unless resolved
        ResolveListener resolve = nullptr;
        Ref<Object> alive;  // behaviours only: null once destroyed
        bool isBehaviour = false;
        std::vector<const MethodInfo*> methods;

        bool Is(const void* listener) const { return self == listener && (!isBehaviour || alive); }
    };
    using Listeners = std::vector<ListenerEntry>;

    void Add(EventKey key, ListenerEntry listener, const MethodInfo* method);
    void Take(EventKey key, const void* listener, const MethodInfo* method);
    std::vector<const MethodInfo*> MethodsOf(EventKey key, const void* identity) const;
    Listeners* Find(EventKey key);

    // Ordered by first registration, as insertion order matters to publishing.
    std::vector<std::pair<EventKey, Listeners>> dic;
};

// Walks the type description of `object` and registers (or removes) each annotated method.
void RegisterListeners(Object& object, const TypeInfo* type);
void UnregisterListeners(Object& object, const TypeInfo* type);

// Behaviour base whose annotated methods listen while it is enabled. Subclasses that override
// OnEnable or OnDisable call these first.
class EventBehaviour : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tollip::game
