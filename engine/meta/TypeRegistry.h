#pragma once
// The run-time type description: for each registered class its name, base, factory, editor-set
// fields, invocable methods and annotations. Scene loading builds components through it, event
// lists call methods through it, and the event bus reads method annotations from it.
//
// Registration sits next to a class's definition, in one Register function per .cpp, which its
// folder's list calls (engine/EngineTypes.cpp, game/<folder>/<Folder>Types.cpp); nothing registers
// from a static initialiser:
//
//   void RegisterDoors() {
//       TypeRegistry::Register<SingleDoor, Door>("SingleDoor", [](auto& type) {
//           type.Field("speed", &SingleDoor::speed);
//           type.Method("OpenDoor", &SingleDoor::OpenDoor);
//           type.Method("SetLocked", &SingleDoor::SetLocked);          // one argument
//           type.Method("Reset", &SingleDoor::Reset).Annotate({"EventAttribute", 3});
//       });
//   }

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/meta/EnumNames.h"
#include "engine/meta/FieldCodec.h"
#include "engine/meta/FieldCopy.h"
#include "engine/meta/TypeLookup.h"
#include "engine/meta/Value.h"

namespace tollip {

// An annotation on a class or a method, as attributes are in other languages: a kind name and
// one optional value.
struct Annotation {
    std::string kind;
    int intValue = 0;
    bool boolValue = false;
};

struct FieldInfo {
    std::string name;
    std::string typeName;
    // Reads the field from authored data into `target`: a Component* for component classes, a
    // pointer to the record itself for registered structs. References are resolved later via ctx.
    std::function<bool(void* target, const nlohmann::json& value, LoadContext& ctx, std::string& error)> read;
    // Copies the field from `source` to `target` (both as `read` takes them), as cloning does.
    std::function<void(void* target, const void* source)> copy;
    // Points references to objects of a copied hierarchy at their copies.
    std::function<void(void* target, const ObjectRemap& remap)> remap;
    // A field the behaviour cannot work without: the content checker reports it unset (a null
    // reference, an empty list, string or event list). Nothing checks it at run time.
    bool required = false;
    std::function<bool(const void* target)> isSet;
};

// How a field is registered: kRequired marks one its behaviour cannot work without.
enum class FieldNeed { kOptional, kRequired };
inline constexpr FieldNeed kRequired = FieldNeed::kRequired;

struct MethodInfo {
    std::string name;
    ArgKind argKind = ArgKind::kNone;
    const std::type_info* argType = nullptr;  // the enumeration or object type, when there is one
    std::string argTypeName;
    std::function<void(Object& self, const Argument& argument)> invoke;
    std::vector<Annotation> annotations;
    const TypeInfo* declaringType = nullptr;

    // Converts an argument the way invoke would; false with a reason when it cannot.
    std::function<bool(const Argument& argument, std::string& error)> accepts;

    // The number of parameters. Event lists, clips and scripts pass one argument at most; the
    // event bus passes every published element through `call`.
    size_t arity = 0;
    // Calls with one argument per parameter; false with a reason, calling nothing, when the count
    // differs or an argument does not convert. `self` is the object as Object* for classes
    // derived from Object, the record itself for plain classes.
    std::function<bool(void* self, std::span<const Argument> arguments, std::string& error)> call;
};

class TypeInfo {
  public:
    std::string name;
    std::type_index id = std::type_index(typeid(void));
    std::type_index baseId = std::type_index(typeid(void));
    bool isComponent = false;
    uint32_t hooks = 0;
    std::function<std::unique_ptr<Component>()> factory;  // null for abstract classes and plain types
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<Annotation> annotations;

    const TypeInfo* base() const;
    bool IsA(const TypeInfo& other) const;

    // Searched in this class, then its bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    const Annotation* FindAnnotation(std::string_view kind) const;

    // Every method this class can call, its own first, then each base's.
    std::vector<const MethodInfo*> AllMethods() const;
};

template <class T>
class ClassBuilder;

class TypeRegistry {
  public:
    static TypeRegistry& Get();

    // Registers T with its base B (Behaviour, Component, or another registered class) and runs
    // `describe` to add fields, methods and annotations.
    template <class T, class B = Behaviour, class Describe>
    static bool Register(std::string name, Describe describe);

    // Registers a plain record type whose fields are authored (a list element, say).
    template <class T, class Describe>
    static bool RegisterStruct(std::string name, Describe describe);

    // Registers an enumeration under `name` with the names its declaration gives its values
    // (EnumNames.h), so authored data may name them; a number no value is declared with is refused.
    template <class E>
    static bool RegisterEnum(std::string name);
    // One more name for a declared value, for authored data written with an older name.
    template <class E>
    static void AddEnumAlias(std::string alias, E value);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index id) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    std::vector<const TypeInfo*> All() const;

    // The value of an enumeration's name, when the enumeration and the name are registered.
    bool EnumValue(std::type_index enumType, std::string_view valueName, int& value) const;
    // False, with the reason, when the enumeration is registered and declares no value `value`.
    bool CheckEnumNumber(std::type_index enumType, int value, std::string& error) const;

    TypeInfo& Add(std::string name, std::type_index id);

  private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byId_;
    std::unordered_map<std::type_index, std::unordered_map<std::string, int>> enums_;
    std::unordered_map<std::type_index, std::string> enumNames_;

    void AddEnum(std::string name, std::type_index id,
                 const std::vector<std::pair<std::string, int>>& values);
};

namespace detail {

template <class A>
using Bare = std::remove_cv_t<std::remove_reference_t<A>>;

template <class A>
constexpr ArgKind KindOf() {
    using T = Bare<A>;
    if constexpr (std::is_same_v<T, bool>) {
        return ArgKind::kBool;
    } else if constexpr (std::is_enum_v<T>) {
        return ArgKind::kEnum;
    } else if constexpr (std::is_integral_v<T>) {
        return ArgKind::kInt;
    } else if constexpr (std::is_floating_point_v<T>) {
        return ArgKind::kFloat;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return ArgKind::kString;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_pointer_t<T>>) {
        return ArgKind::kObject;
    } else {
        static_assert(sizeof(T) == 0,
                      "invocable methods take bool, int, float, string, enum or object pointer");
        return ArgKind::kNone;
    }
}

// Converts a registry argument to the C++ parameter type. false when it cannot.
template <class A>
bool ConvertArgument(const Argument& argument, Bare<A>& out, std::string& error) {
    using T = Bare<A>;
    constexpr ArgKind kind = KindOf<A>();
    if constexpr (kind == ArgKind::kBool) {
        if (const bool* b = std::get_if<bool>(&argument)) {
            out = *b;
            return true;
        }
        if (const int* i = std::get_if<int>(&argument)) {
            out = *i != 0;
            return true;
        }
    } else if constexpr (kind == ArgKind::kInt || kind == ArgKind::kEnum) {
        std::optional<int> number;
        if (const int* i = std::get_if<int>(&argument)) {
            number = *i;
        } else if (const bool* b = std::get_if<bool>(&argument)) {
            number = *b ? 1 : 0;
        } else if (const float* f = std::get_if<float>(&argument)) {
            number = static_cast<int>(*f);
        }
        if (number) {
            if constexpr (kind == ArgKind::kEnum) {
                if (!TypeRegistry::Get().CheckEnumNumber(std::type_index(typeid(T)), *number, error)) {
                    return false;
                }
            }
            out = static_cast<T>(*number);
            return true;
        }
        if constexpr (kind == ArgKind::kEnum) {
            if (const std::string* s = std::get_if<std::string>(&argument)) {
                int value = 0;
                if (TypeRegistry::Get().EnumValue(std::type_index(typeid(T)), *s, value)) {
                    out = static_cast<T>(value);
                    return true;
                }
                error = "no value named '" + *s + "'";
                return false;
            }
        }
    } else if constexpr (kind == ArgKind::kFloat) {
        if (const float* f = std::get_if<float>(&argument)) {
            out = static_cast<T>(*f);
            return true;
        }
        if (const int* i = std::get_if<int>(&argument)) {
            out = static_cast<T>(*i);
            return true;
        }
    } else if constexpr (kind == ArgKind::kString) {
        if (const std::string* s = std::get_if<std::string>(&argument)) {
            out = *s;
            return true;
        }
    } else if constexpr (kind == ArgKind::kObject) {
        using Target = std::remove_pointer_t<T>;
        if (std::holds_alternative<std::monostate>(argument)) {
            out = nullptr;
            return true;
        }
        if (Object* const* object = std::get_if<Object*>(&argument)) {
            out = ResolveAs<Target>(*object);
            if (*object == nullptr || out != nullptr) {
                return true;
            }
            error = "the object given is not of the type the method takes";
            return false;
        }
    }
    error = std::string("the argument is not a ") + ArgKindName(kind);
    return false;
}

template <class T>
T& SelfOf(void* self) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T&>(*static_cast<Object*>(self));
    } else {
        return *static_cast<T*>(self);
    }
}

template <class T, class R, class... A, size_t... I>
bool CallWithArguments(void* self, R (T::*method)(A...), [[maybe_unused]] std::span<const Argument> arguments,
                       std::string& error, std::index_sequence<I...> /*indices*/) {
    std::tuple<Bare<A>...> values{};
    std::string reason;
    // Converted left to right; the first argument that does not fit names itself.
    size_t failed = sizeof...(A);
    const bool converted =
        ((ConvertArgument<A>(arguments[I], std::get<I>(values), reason) || (failed = I, false)) && ...);
    if (!converted) {
        error = "argument " + std::to_string(failed + 1) + ": " + reason;
        return false;
    }
    (SelfOf<T>(self).*method)(std::get<I>(values)...);
    return true;
}

// Fills `arity` and `call`, for methods of any number of parameters.
template <class T, class R, class... A>
void FillCall(MethodInfo& info, R (T::*method)(A...)) {
    info.arity = sizeof...(A);
    info.call = [method](void* self, std::span<const Argument> arguments, std::string& error) {
        if (arguments.size() != sizeof...(A)) {
            error = "takes " + std::to_string(sizeof...(A)) + " argument" + (sizeof...(A) == 1 ? "" : "s") +
                    ", given " + std::to_string(arguments.size());
            return false;
        }
        return CallWithArguments(self, method, arguments, error, std::index_sequence_for<A...>{});
    };
    if constexpr (sizeof...(A) <= 1) {
        // An authored call passes its one argument (ignored by a method of none); one that does
        // not convert calls nothing, as `accepts` has told the loader.
        info.invoke = [method](Object& self, const Argument& argument) {
            std::string error;
            CallWithArguments(static_cast<void*>(&self), method,
                              std::span<const Argument>(&argument, sizeof...(A)), error,
                              std::index_sequence_for<A...>{});
        };
    }
}

// The authored-call side: what the one argument may be (FillCall makes `invoke`).
template <class T, class R>
void FillMethod(MethodInfo& info, R (T::* /*method*/)()) {
    info.argKind = ArgKind::kNone;
    info.accepts = [](const Argument&, std::string&) { return true; };
}

template <class T, class R, class A>
void FillMethod(MethodInfo& info, R (T::* /*method*/)(A)) {
    info.argKind = KindOf<A>();
    info.argType = &typeid(Bare<A>);
    info.accepts = [](const Argument& argument, std::string& error) {
        Bare<A> value{};
        return ConvertArgument<A>(argument, value, error);
    };
}

// Two or more parameters: only the event bus calls these, so a single argument never fits.
template <class T, class R, class A, class B, class... More>
void FillMethod(MethodInfo& info, R (T::* /*method*/)(A, B, More...)) {
    info.argKind = ArgKind::kNone;
    info.invoke = [](Object&, const Argument&) {};
    info.accepts = [](const Argument&, std::string& error) {
        error = "takes " + std::to_string(2 + sizeof...(More)) + " arguments, given one at most";
        return false;
    };
}

}  // namespace detail

namespace detail {

// Whether a field holds something: a reference that names an object, a list, string or event
// list with an entry. Any other value counts as set.
template <class M>
bool IsFieldSet(const M& value) {
    if constexpr (requires { value.empty(); }) {
        return !value.empty();
    } else if constexpr (requires { static_cast<bool>(value); }) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}

}  // namespace detail

// Fluent description of one class, handed to the Register callback.
template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(TypeInfo& info) : info_(info) {}

    template <class Member>
    ClassBuilder& Field(std::string name, Member T::*member, FieldNeed need = FieldNeed::kOptional) {
        FieldInfo field;
        field.name = std::move(name);
        field.required = need == FieldNeed::kRequired;
        field.isSet = [member](const void* target) {
            return detail::IsFieldSet(Self(const_cast<void*>(target))->*member);
        };
        field.typeName = FieldCodec<Member>::TypeName();
        field.read = [member](void* target, const nlohmann::json& value, LoadContext& ctx,
                              std::string& error) {
            T* self = nullptr;
            if constexpr (std::is_base_of_v<Component, T>) {
                self = static_cast<T*>(static_cast<Component*>(target));
            } else {
                self = static_cast<T*>(target);
            }
            return FieldCodec<Member>::Read(value, self->*member, ctx, error);
        };
        field.copy = [member](void* target, const void* source) {
            FieldCopier<Member>::Copy(Self(target)->*member, Self(const_cast<void*>(source))->*member);
        };
        field.remap = [member](void* target, const ObjectRemap& remap) {
            FieldCopier<Member>::Remap(Self(target)->*member, remap);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // Adds a method. Authored calls reach those with no parameter or one; the event bus any.
    // Returns the builder, to annotate the method.
    template <class MethodPointer>
    ClassBuilder& Method(std::string name, MethodPointer method) {
        MethodInfo info;
        info.name = std::move(name);
        info.declaringType = &info_;
        detail::FillMethod(info, method);
        detail::FillCall(info, method);
        if (info.argType != nullptr) {
            info.argTypeName = info.argType->name();
        }
        info_.methods.push_back(std::move(info));
        return *this;
    }

    // Annotates the method added last.
    ClassBuilder& Annotate(Annotation annotation) {
        if (!info_.methods.empty()) {
            info_.methods.back().annotations.push_back(std::move(annotation));
        }
        return *this;
    }

    // Annotates the class itself.
    ClassBuilder& AnnotateClass(Annotation annotation) {
        info_.annotations.push_back(std::move(annotation));
        return *this;
    }

    TypeInfo& info() { return info_; }

  private:
    // A field's owner from the untyped pointer the registry passes: a Component* for components,
    // the record itself otherwise.
    static T* Self(void* target) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(static_cast<Component*>(target));
        } else {
            return static_cast<T*>(target);
        }
    }

    TypeInfo& info_;
};

template <class T, class B, class Describe>
bool TypeRegistry::Register(std::string name, Describe describe) {
    TypeInfo& info = Get().Add(std::move(name), std::type_index(typeid(T)));
    info.baseId = std::type_index(typeid(B));
    info.isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_base_of_v<Component, T>) {
        info.hooks = HookMask<T>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
    }
    ClassBuilder<T> builder(info);
    describe(builder);
    return true;
}

template <class T, class Describe>
bool TypeRegistry::RegisterStruct(std::string name, Describe describe) {
    TypeInfo& info = Get().Add(std::move(name), std::type_index(typeid(T)));
    ClassBuilder<T> builder(info);
    describe(builder);
    return true;
}

template <class E>
bool TypeRegistry::RegisterEnum(std::string name) {
    Get().AddEnum(std::move(name), std::type_index(typeid(E)), EnumNameList<E>());
    return true;
}

template <class E>
void TypeRegistry::AddEnumAlias(std::string alias, E value) {
    Get().enums_[std::type_index(typeid(E))][std::move(alias)] = static_cast<int>(value);
}

}  // namespace tollip
