/*
 * Keeps, for each key, a list of listeners with their methods, and publishes by calling them in
 * order. Objects get onto the bus through a walk over their type description: behaviours when
 * enabled, plain objects while their base is built, and the same walk takes them off again. Add
 * and Take do the work for both kinds, which differ in how the entry tracks life and finds the
 * object to call. Push works on a copy of the key's list and stops at the first method that
 * refuses the arguments.
 */
#include "game/core/EventBus.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace tollip::game {

// The class comes in as a type index because a virtual lookup in a base constructor would not
// reach the derived class. An undescribed or unannotated class keeps the default key,
// AssignPlayer.
EventData::EventData(std::type_index messageClass) {
    if (const TypeInfo* type = TypeRegistry::Get().Find(messageClass)) {
        if (const Annotation* annotation = type->FindAnnotation(kEventAttribute)) {
            message = static_cast<EventKey>(annotation->intValue);
        }
    }
}

namespace {
const char* KeyName(EventKey key) {
    switch (key) {
        case EventKey::AssignPlayer:
            return "AssignPlayer";
        case EventKey::CheckpointEndgame:
            return "CheckpointEndgame";
        case EventKey::Endgame:
            return "Endgame";
        case EventKey::LoadScene:
            return "LoadScene";
        case EventKey::LoadLevel:
            return "LoadLevel";
    }
    // Reached by a number outside the enum, which the casts from an annotation's int let through.
    return "?";
}
}  // namespace

// The pointer leads into dic and is good until a new key is added, which may move the lists.
EventManager::Listeners* EventManager::Find(EventKey key) {
    const auto byKey =
        std::find_if(dic.begin(), dic.end(), [key](const auto& entry) { return entry.first == key; });
    return byKey == dic.end() ? nullptr : &byKey->second;
}

void EventManager::Add(EventKey key, ListenerEntry listener, const MethodInfo* method) {
    assert(method != nullptr && method->call && "a listening method comes from a type description");
    Listeners* listeners = Find(key);
    if (listeners == nullptr) {
        listeners = &dic.emplace_back(key, Listeners{}).second;
    }
    // Matched by identity and, for behaviours, liveness: a new object at a freed address starts
    // its own entry.
    auto entry = std::find_if(listeners->begin(), listeners->end(),
                              [&listener](const ListenerEntry& e) { return e.Is(listener.self); });
    if (entry == listeners->end()) {
        listeners->push_back(std::move(listener));
        // The push_back may have moved the entries, so the iterator is taken again.
        entry = listeners->end() - 1;
    }
    // Duplicates are not filtered: a method added twice is called twice, and Take removes one of
    // the two.
    entry->methods.push_back(method);
}

void EventManager::Take(EventKey key, const void* listener, const MethodInfo* method) {
    Listeners* listeners = Find(key);
    if (listeners == nullptr) {
        return;
    }
    // An entry emptied here keeps its position, so order survives disabling. With A registered
    // before B, A disabled and enabled again is still called before B.
    for (ListenerEntry& entry : *listeners) {
        if (!entry.Is(listener)) {
            continue;
        }
        const auto found = std::find(entry.methods.begin(), entry.methods.end(), method);
        if (found != entry.methods.end()) {
            entry.methods.erase(found);  // empty lists stay in place
        }
        return;
    }
}

void EventManager::Listen(EventKey key, Object* listener, const MethodInfo* method) {
    // Without a resolver, methods are called on the Object pointer itself; the Ref lets Push and
    // Is notice that the behaviour was destroyed.
    Add(key, {listener, nullptr, Ref<Object>(listener), true, {}}, method);
}

void EventManager::Remove(EventKey key, Object* listener, const MethodInfo* method) {
    Take(key, listener, method);
}

void EventManager::ListenPlain(EventKey key, void* identity, ResolveListener resolve,
                               const MethodInfo* method) {
    // The Ref stays empty and isBehaviour false, so no life check applies; the owner must call
    // RemovePlain before it goes.
    Add(key, {identity, resolve, Ref<Object>(), false, {}}, method);
}

void EventManager::RemovePlain(EventKey key, void* identity, const MethodInfo* method) {
    Take(key, identity, method);
}

bool EventManager::Push(EventKey key, const std::vector<Argument>& datas) {
    const Listeners* found = Find(key);
    if (found == nullptr) {
        return true;
    }
    // A listener may register or remove others while we publish; walk a copy.
    const Listeners listeners = *found;
    // A method added during this Push is first called by the next one, while a behaviour disabled
    // meanwhile but still alive is called here too.
    for (const ListenerEntry& entry : listeners) {
        for (const MethodInfo* method : entry.methods) {
            // An object destroyed since it registered is no longer there to call.
            if (entry.isBehaviour && !entry.alive) {
                // Checked before each method because an earlier one may have destroyed the object.
                // Only this listener's remaining methods are skipped; the next listener still gets
                // its turn.
                break;
            }
            std::string error;
            // Plain listeners are known by their EventClass base, whose address may differ from
            // that of the full object, so the resolver converts it at call time.
            void* const self = entry.resolve != nullptr ? entry.resolve(entry.self) : entry.self;
            if (!method->call(self, datas, error)) {
                const std::string type = method->declaringType != nullptr ? method->declaringType->name : "";
                Log::Error(std::string("event ") + KeyName(key) + ": " + type + "." + method->name +
                               " cannot take what was published (" + error + "); the publication stops",
                           entry.isBehaviour ? entry.alive.get() : nullptr);
                return false;
            }
        }
    }
    return true;
}

std::vector<const MethodInfo*> EventManager::MethodsOf(EventKey key, const Object* listener) const {
    // The cast selects the private overload; without it this function would call itself forever.
    return MethodsOf(key, static_cast<const void*>(listener));
}

// An unknown key or listener gives an empty list, as does a listener whose methods were all
// removed.
std::vector<const MethodInfo*> EventManager::MethodsOf(EventKey key, const void* identity) const {
    for (const auto& [entryKey, listeners] : dic) {
        if (entryKey != key) {
            continue;
        }
        for (const ListenerEntry& entry : listeners) {
            if (entry.self == identity) {
                return entry.methods;
            }
        }
    }
    return {};
}

namespace {
// Hands over a method once for each event annotation it carries, so one method can listen for
// several keys. The key travels as an int: EventAttribute(EventKey::LoadScene) stores 3, which is
// cast back here. A null type means nothing to do.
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

void UnregisterListeners(Object& object, const TypeInfo* type) {
    ForEachAnnotatedMethod(type, [&object](EventKey key, const MethodInfo* method) {
        EventManager::Instance().Remove(key, &object, method);
    });
}

// The bus itself is a plain singleton but undescribed, so making it registers nothing and never
// asks for the bus while it is being made.
void RegisterPlainListeners(void* identity, ResolveListener resolve, std::type_index type) {
    // Looked up by the given type rather than through the object, which is still under
    // construction when EventClass calls this.
    ForEachAnnotatedMethod(TypeRegistry::Get().Find(type),
                           [identity, resolve](EventKey key, const MethodInfo* method) {
                               EventManager::Instance().ListenPlain(key, identity, resolve, method);
                           });
}

void UnregisterPlainListeners(void* identity, std::type_index type) {
    ForEachAnnotatedMethod(TypeRegistry::Get().Find(type),
                           [identity](EventKey key, const MethodInfo* method) {
                               EventManager::Instance().RemovePlain(key, identity, method);
                           });
}

void EventBehaviour::OnEnable() {
    // Pairs with OnDisable; a subclass override that leaves this call out would never hear an
    // event.
    RegisterListeners(*this, typeInfo());
}
void EventBehaviour::OnDisable() {
    UnregisterListeners(*this, typeInfo());
}

void RegisterEventBus() {
    TypeRegistry::Register<EventBehaviour, Behaviour>("EventBehaviour", [](auto&) {});
    TypeRegistry::RegisterEnum<EventKey>("EventKey");
}

}  // namespace tollip::game
