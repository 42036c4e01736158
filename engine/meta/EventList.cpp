/*
 * Loads authored event calls and runs them. Reading goes in two stages: Read checks each entry's
 * shape and literal at once, then hands a callback to the LoadContext that finds the target, looks
 * up the method by name and checks the argument against it. Invoke works from the stored target
 * and method pointers, so no names are looked up while the program runs.
 */
#include "engine/meta/EventList.h"
#include "engine/meta/ArgumentJson.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip {

void EventList::Invoke() const {
    // Copies, so a call that edits this list (or destroys its owner) cannot pull it from under us.
    const std::vector<EventCall> persistent = calls;
    const std::vector<Listener> runtime = listeners_;
    for (const EventCall& call : persistent) {
        // A target that is gone, or a call that was never resolved, is skipped and the remaining
        // calls still run.
        Object* target = call.target.get();
        if (target == nullptr || call.method == nullptr) {
            continue;
        }
        if (call.argumentIsObject) {
            // The object is fetched at call time, so the method gets whatever the reference holds
            // now.
            call.method->invoke(*target, Argument(call.objectArgument.get()));
        } else {
            call.method->invoke(*target, call.argument);
        }
    }
    for (const Listener& listener : runtime) {
        listener.call();
    }
}

// Ids count up and are not reused after a removal, so an old id cannot remove a newer listener.
int EventList::AddListener(std::function<void()> listener) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void EventList::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

namespace {

// The component of `target` (a scene object or one of its components) that has `methodName`.
Object* FindMethodOwner(Object* target, const std::string& methodName, const MethodInfo*& method) {
    // A component target is searched alone, not its siblings. The caller must pass method in as
    // null: a component without type info leaves it untouched, and the return below tests it.
    if (auto* component = dynamic_cast<Component*>(target)) {
        if (component->typeInfo() != nullptr) {
            method = component->typeInfo()->FindMethod(methodName);
        }
        return method != nullptr ? component : nullptr;
    }
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        // Components are tried in order and the first with the method wins, so a name shared by
        // two of them reaches the earlier one.
        for (const auto& component : object->components()) {
            if (component->typeInfo() == nullptr) {
                continue;
            }
            method = component->typeInfo()->FindMethod(methodName);
            if (method != nullptr) {
                return component.get();
            }
        }
        // A scene object's own methods (SetActive) come last, as authors of other engines expect
        // to switch an object on or off from an event without a component for it.
        if (const TypeInfo* own = TypeRegistry::Get().Find<GameObject>()) {
            method = own->FindMethod(methodName);
            if (method != nullptr) {
                return object;
            }
        }
    }
    return nullptr;
}

}  // namespace

bool FieldCodec<EventList>::Read(const nlohmann::json& value, EventList& out, LoadContext& ctx,
                                 std::string& error) {
    if (!value.is_array()) {
        error = "expected a list of calls, found " + detail::DescribeJson(value);
        return false;
    }
    // Clearing before resizing gives every entry fresh defaults, so reading into a used list keeps
    // nothing of the old calls.
    out.calls.clear();
    out.calls.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& entry = value[i];
        const std::string where = "call " + std::to_string(i) + ": ";
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") ||
            !entry["method"].is_string()) {
            error = where + "expected { \"target\": \"@path\", \"method\": \"Name\" }";
            return false;
        }
        const std::string methodName = entry["method"].get<std::string>();
        // A missing argument is treated as null, which ArgumentFromJson accepts as no value.
        const nlohmann::json argument = entry.contains("arg") ? entry["arg"] : nlohmann::json();
        // The callback below keeps this pointer, so the list has its full size before the loop and
        // must not be resized or moved until the references are resolved. The context, captured by
        // reference, must last as long.
        EventCall* call = &out.calls[i];
        Argument literal;
        if (!ArgumentFromJson(argument, literal)) {
            error = where + "an argument is a single value or a reference";
            return false;
        }
        // An object reference such as "@path" is stored here as plain text too, since the method's
        // argument kind is not known yet; argumentIsObject later makes Invoke pass it by.
        call->argument = literal;
        ctx.ResolveLater(entry["target"],
                         [call, methodName, argument, literal, &ctx](Object* target, std::string& reason) {
                             if (target == nullptr) {
                                 reason = "the call has no target";
                                 return false;
                             }
                             const MethodInfo* method = nullptr;
                             Object* owner = FindMethodOwner(target, methodName, method);
                             if (owner == nullptr) {
                                 reason = "unknown method '" + methodName + "' on the target";
                                 return false;
                             }
                             call->target = Ref<Object>(owner);
                             call->method = method;
                             // Only now is it known that the argument names an object, so it needs
                             // a second deferred lookup of its own.
                             if (method->argKind == ArgKind::kObject) {
                                 call->argumentIsObject = true;
                                 // Null is allowed for an object argument: objectArgument stays
                                 // empty.
                                 if (argument.is_null()) {
                                     return true;
                                 }
                                 ctx.ResolveLater(argument, [call, method](Object* object, std::string& why) {
                                     // Checked before it is stored, so an object the method does
                                     // not accept is reported at load and not at the first Invoke.
                                     if (!method->accepts(Argument(object), why)) {
                                         return false;
                                     }
                                     call->objectArgument = Ref<Object>(object);
                                     return true;
                                 });
                                 return true;
                             }
                             // A method without parameters has nothing to check, and an argument
                             // authored for it is not looked at.
                             if (method->argKind == ArgKind::kNone && method->arity == 0) {
                                 return true;
                             }
                             std::string why;
                             if (!method->accepts(literal, why)) {
                                 reason = "method '" + methodName + "': " + why;
                                 return false;
                             }
                             return true;
                         });
    }
    return true;
}

// Makes SetActive findable by name, which the last step of FindMethodOwner depends on.
void RegisterEventList() {
    TypeRegistry::RegisterStruct<GameObject>(
        "GameObject", [](auto& type) { type.Method("SetActive", &GameObject::SetActive); });
}

}  // namespace tollip
