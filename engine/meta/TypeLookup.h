#pragma once
// Finding the registered description of a C++ type, without pulling in the whole registry.

#include <typeindex>
#include <typeinfo>

namespace tollip {

class TypeInfo;

const TypeInfo* FindTypeByIndex(std::type_index index);

template <class T>
const TypeInfo* FindTypeOf() {
    return FindTypeByIndex(std::type_index(typeid(T)));
}

}  // namespace tollip
