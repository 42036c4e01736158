#pragma once
// EventClass<Self>: the plain (non-behaviour) base whose annotated methods listen to the event
// bus from construction to destruction. Derive as `class Mine : public EventClass<Mine>` and
// describe Mine with TypeRegistry::RegisterStruct, annotating its listening methods; an
// undescribed class registers nothing.

#include <typeindex>

namespace tollip::game {

// The walk over a plain class's type description, adding (or removing) each annotated method
// of `self` on the bus.
void RegisterPlainListeners(void* self, std::type_index type);
void UnregisterPlainListeners(void* self, std::type_index type);

template <class Self>
class EventClass {
  public:
    EventClass(const EventClass& /*other*/) : EventClass() {}
    EventClass& operator=(const EventClass& /*other*/) { return *this; }  // registrations stay
    virtual ~EventClass() { UnregisterPlainListeners(static_cast<Self*>(this), typeid(Self)); }

  protected:
    // Only the pointer is kept here: the bus calls nothing before the object is built.
    EventClass() { RegisterPlainListeners(static_cast<Self*>(this), typeid(Self)); }
};

}  // namespace tollip::game
