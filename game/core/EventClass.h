#pragma once
// EventClass<Self>: the plain (non-behaviour) base whose annotated methods listen to the event
// bus from construction to destruction. Derive as `class Mine : public EventClass<Mine>` and
// describe Mine with TypeRegistry::RegisterStruct, annotating its listening methods; an
// undescribed class registers nothing.

#include <typeindex>

namespace tollip::game {

// Turns the listener's identity into the object its methods are called on.
using ResolveListener = void* (*)(void* identity);

// The walk over a plain class's type description, adding (or removing) each annotated method
// of the listener known as `identity` on the bus.
void RegisterPlainListeners(void* identity, ResolveListener resolve, std::type_index type);
void UnregisterPlainListeners(void* identity, std::type_index type);

template <class Self>
class EventClass {
  public:
    EventClass(const EventClass& /*other*/) : EventClass() {}
    EventClass& operator=(const EventClass& /*other*/) { return *this; }  // registrations stay
    virtual ~EventClass() { UnregisterPlainListeners(this, typeid(Self)); }

  protected:
    // While this base is being built (or destroyed) the object is no Self yet (or any more), so
    // the bus knows it by this base and turns it into a Self only when it publishes.
    EventClass() { RegisterPlainListeners(this, &Resolve, typeid(Self)); }

  private:
    static void* Resolve(void* identity) { return static_cast<Self*>(static_cast<EventClass*>(identity)); }
};

}  // namespace tollip::game
