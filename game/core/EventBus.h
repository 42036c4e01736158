#pragma once
// The declarative event bus. A method listens for a key by carrying an EventAttribute annotation
// in its class's type description; its object registers every such method when it becomes
// enabled (behaviours) or when it is built (plain objects), and unregisters when it goes away.
// Publishing a key calls every listening method with the published arguments.

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/meta/Value.h"
#include "game/core/Singleton.h"

namespace tollip::game {

enum class EventKey { AssignPlayer = 0, CheckpointEndgame = 1, Endgame = 2, LoadScene = 3, LoadLevel = 4 };

// Annotation kinds, as they appear in type descriptions.
inline constexpr const char* kEventAttribute = "EventAttribute";
inline constexpr const char* kContDestroyOnloadAttribute = "ContDestroyOnloadAttribute";
inline constexpr const char* kPlayerPrefAttribute = "PlayerPrefAttribute";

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

// One listening method of one object.
struct EventListener {
    Object* object = nullptr;  // the listener's identity
    const MethodInfo* method = nullptr;
};

// The bus is a plain singleton: created on first use, it lives for the whole run.
class EventManager : public Singleton<EventManager> {
  public:
    void Listen(EventKey key, Object* listener, const MethodInfo* method);
    void Remove(EventKey key, Object* listener, const MethodInfo* method);
    void Push(EventKey key, const std::vector<Argument>& datas);

    // For inspection: the methods `listener` has registered for `key`, in order.
    std::vector<const MethodInfo*> MethodsOf(EventKey key, const Object* listener) const;

  private:
    struct ListenerEntry {
        Object* listener = nullptr;
        Ref<Object> alive;
        std::vector<const MethodInfo*> methods;
    };
    // Ordered by first registration, as insertion order matters to publishing.
    std::vector<std::pair<EventKey, std::vector<ListenerEntry>>> dic;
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
