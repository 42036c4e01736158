#pragma once
// The two touch commands buttons and triggers send to the objects they are wired to. Each
// operation does nothing unless the receiver gives it a body, so declaring an interface alone
// makes an object that ignores the command.
//
// A sender finds the receiver with ReceiverOn<ItouchButtonDown>(target): the interfaces are
// cross-cast from the target's components.

#include "engine/core/GameObject.h"

namespace tollip::game {

class ItouchButtonTop {
  public:
    virtual ~ItouchButtonTop() = default;
    virtual void TouchButtonTop() {}
};

class ItouchButtonDown {
  public:
    virtual ~ItouchButtonDown() = default;
    virtual void TouchButtonDown() {}
};

// The first live component of `target` that takes `Receiver`'s command; null when none does
// (the command is then lost, as sending to an object that does not listen is).
template <class Receiver>
Receiver* ReceiverOn(const GameObject* target) {
    if (target == nullptr) {
        return nullptr;
    }
    for (Component* component : target->GetComponents<Component>()) {
        if (auto* receiver = dynamic_cast<Receiver*>(component)) {
            return receiver;
        }
    }
    return nullptr;
}

}  // namespace tollip::game
