#pragma once
// The two touch commands buttons and triggers send to the objects they are wired to. Each
// operation does nothing unless the receiver gives it a body, so declaring an interface alone
// makes an object that ignores the command.
//
// A sender finds the receiver with GetComponent<ItouchButtonDown>() and friends: the interfaces
// are cross-cast from the component like any base.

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

}  // namespace tollip::game
