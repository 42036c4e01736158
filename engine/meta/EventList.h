#pragma once
// EventList: an editor-set list of calls (target, method, optional argument), plus listeners that
// code adds at run time. Invoking it runs the authored calls in order, then the listeners. An
// empty list does nothing, so callers run one "only when present" simply by invoking it.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/meta/FieldCodec.h"
#include "engine/meta/FieldCopy.h"
#include "engine/meta/Value.h"

namespace tollip {

struct MethodInfo;

struct EventCall {
    Ref<Object> target;  // the component (or scene object) the method is called on
    const MethodInfo* method = nullptr;
    Argument argument;           // the literal argument, when not an object
    Ref<Object> objectArgument;  // the object argument, when the method takes one
    bool argumentIsObject = false;
};

class EventList {
  public:
    void Invoke() const;

    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }

    bool empty() const { return calls.empty() && listeners_.empty(); }
    int persistentCount() const { return static_cast<int>(calls.size()); }

    std::vector<EventCall> calls;

  private:
    struct Listener {
        int id = 0;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

// Authored as an array of { "target": "@path[:Type]", "method": "Name", "arg": value }.
template <>
struct FieldCodec<EventList> {
    static std::string TypeName() { return "event list"; }
    static bool Read(const nlohmann::json& value, EventList& out, LoadContext& ctx, std::string& error);
};

// A clone gets the authored calls, pointed at the clone's own objects where they named the
// original's; listeners added by code stay with the original.
template <>
struct FieldCopier<EventList> {
    static void Copy(EventList& target, const EventList& source) { target.calls = source.calls; }
    static void Remap(EventList& value, const ObjectRemap& remap) {
        for (EventCall& call : value.calls) {
            FieldCopier<Ref<Object>>::Remap(call.target, remap);
            FieldCopier<Ref<Object>>::Remap(call.objectArgument, remap);
        }
    }
};

}  // namespace tollip
