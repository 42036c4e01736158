#pragma once
// Argument: the one value an invocable method takes through the type registry.
// Enumerations travel as int; object and component references as Object*.

#include <string>
#include <variant>

namespace tollip {

class Object;

using Argument = std::variant<std::monostate, bool, int, float, std::string, Object*>;

enum class ArgKind { kNone, kBool, kInt, kFloat, kString, kEnum, kObject };

const char* ArgKindName(ArgKind kind);

}  // namespace tollip
