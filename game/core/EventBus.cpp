/*
 * Connects event keys to annotated methods of live objects. The Register and Unregister helpers
 * walk a type's annotations and call Listen or Remove on the one shared EventManager, and Push
 * then invokes what is listed under a key. Listeners are called in the order they first registered
 * for that key, and each entry keeps a handle that tells whether its object still exists.
 */
#include "game/core/EventBus.h"

#include <algorithm>

namespace tollip::game {

// A message class that is not registered, or carries no EventAttribute, keeps the default key,
// AssignPlayer.
EventData::EventData(std::type_index messageClass) {
    if (const TypeInfo* type = TypeRegistry::Get().Find(messageClass)) {
        if (const Annotation* annotation = type->FindAnnotation(kEventAttribute)) {
            message = static_cast<EventKey>(annotation->intValue);
        }
    }
}

void EventManager::Listen(EventKey key, Object* listener, const MethodInfo* method) {
    auto byKey =
        std::find_if(dic.begin(), dic.end(), [key](const auto& entry) { return entry.first == key; });
    if (byKey == dic.end()) {
        dic.push_back({key, {}});
        // push_back may move the vector's storage, so the iterator is taken again from the end.
        byKey = dic.end() - 1;
    }
    auto& listeners = byKey->second;
    // Matched by identity and liveness, so a new object at a freed address starts its own entry.
    auto entry = std::find_if(listeners.begin(), listeners.end(), [listener](const ListenerEntry& e) {
        return e.listener == listener && e.alive.get() == listener;
    });
    if (entry == listeners.end()) {
        listeners.push_back({listener, Ref<Object>(listener), {}});
        entry = listeners.end() - 1;
    }
    // Duplicates are not filtered: a method registered twice is called twice per Push, and each
    // Remove takes away one registration. Listen and Remove therefore have to be paired.
    entry->methods.push_back(method);
}

void EventManager::Remove(EventKey key, Object* listener, const MethodInfo* method) {
    const auto byKey =
        std::find_if(dic.begin(), dic.end(), [key](const auto& entry) { return entry.first == key; });
    if (byKey == dic.end()) {
        return;
    }
    for (ListenerEntry& entry : byKey->second) {
        if (entry.listener != listener || entry.alive.get() != listener) {
            continue;
        }
        const auto found = std::find(entry.methods.begin(), entry.methods.end(), method);
        if (found != entry.methods.end()) {
            // Because the entry survives, an object that is disabled and enabled again keeps its
            // old place in the calling order.
            entry.methods.erase(found);  // empty lists stay in place
        }
        return;
    }
}

void EventManager::Push(EventKey key, const std::vector<Argument>& datas) {
    const auto byKey =
        std::find_if(dic.begin(), dic.end(), [key](const auto& entry) { return entry.first == key; });
    if (byKey == dic.end()) {
        return;
    }
    // A listener may register or remove others while we publish; walk a copy.
    const std::vector<ListenerEntry> listeners = byKey->second;
    // Each method takes a single argument: the first of datas, or a default Argument when the list
    // is empty.
    const Argument argument = datas.empty() ? Argument() : datas.front();
    for (const ListenerEntry& entry : listeners) {
        // Liveness is tested before each call, so an object destroyed by one of its own methods
        // gets no further ones. A listener removed during the walk is still called from the copy
        // while it lives; one added waits for the next Push.
        for (const MethodInfo* method : entry.methods) {
            // An object destroyed since it registered is no longer there to call.
            if (Object* target = entry.alive.get()) {
                method->invoke(*target, argument);
            }
        }
    }
}

std::vector<const MethodInfo*> EventManager::MethodsOf(EventKey key, const Object* listener) const {
    for (const auto& [entryKey, listeners] : dic) {
        if (entryKey != key) {
            continue;
        }
        for (const ListenerEntry& entry : listeners) {
            if (entry.listener == listener) {
                return entry.methods;
            }
        }
    }
    return {};
}

namespace {
// Acts once per matching annotation, so one method can listen for several keys. A null type has
// nothing to walk.
template <class Action>
void ForEachAnnotatedMethod(const TypeInfo* type, Action action) {
    if (type == nullptr) {
        return;
    }
    for (const MethodInfo* method : type->AllMethods()) {
        for (const Annotation& annotation : method->annotations) {
            if (annotation.kind == kEventAttribute) {
                action(static_cast<EventKey>(annotation.intValue), method);
            }
        }
    }
}
}  // namespace

void RegisterListeners(Object& object, const TypeInfo* type) {
    ForEachAnnotatedMethod(type, [&object](EventKey key, const MethodInfo* method) {
        EventManager::Instance().Listen(key, &object, method);
    });
}

// Uses the same walk as RegisterListeners, so both sides see the same keys and methods as long as
// they are given the same type.
void UnregisterListeners(Object& object, const TypeInfo* type) {
    ForEachAnnotatedMethod(type, [&object](EventKey key, const MethodInfo* method) {
        EventManager::Instance().Remove(key, &object, method);
    });
}

void EventBehaviour::OnEnable() {
    RegisterListeners(*this, typeInfo());
}
void EventBehaviour::OnDisable() {
    UnregisterListeners(*this, typeInfo());
}

namespace {
// The numbers repeat EventKey's explicit values, which annotations also store as integers; the two
// lists must stay in step.
const bool kRegistered =
    TypeRegistry::Register<EventBehaviour, Behaviour>("EventBehaviour", [](auto&) {}) &&
    TypeRegistry::RegisterEnum<EventKey>(
        "EventKey",
        {{"AssignPlayer", 0}, {"CheckpointEndgame", 1}, {"Endgame", 2}, {"LoadScene", 3}, {"LoadLevel", 4}});
}  // namespace

}  // namespace tollip::game
