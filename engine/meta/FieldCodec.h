#pragma once
// Reading editor-set fields from authored JSON. FieldCodec<T> is specialised per field type;
// a module adds a specialisation for a type of its own (an animation curve, say) next to it.
//
// Supported here: bool, integers, floats, strings, enumerations (a number or a registered name),
// Vec2/3/4 and Color (arrays; a colour may also be "#RRGGBB" or "#RRGGBBAA"), Quat (Euler
// degrees), Ref<GameObject>, Ref<Component type> ("@path" or "@path:Type"), std::vector of any
// of these, and registered records (objects whose keys are the record's fields).

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/meta/LayerMaskField.h"

namespace tollip {

class TypeInfo;

// What a field reader needs from the loader.
class LoadContext {
  public:
    virtual ~LoadContext() = default;

    // Resolves a reference such as "@Level/Room3/Door_5" or "@Level/Room3/Door_5:SingleDoor"
    // once every object of the file exists, then calls `assign` with the object or component
    // (null for a JSON null). `assign` returns false with a reason when the object does not fit.
    virtual void ResolveLater(const nlohmann::json& reference,
                              std::function<bool(Object* target, std::string& error)> assign) = 0;

    // Reads the fields of a registered record from a JSON object into `target`.
    virtual bool ReadRecord(const TypeInfo& type, const nlohmann::json& value, void* target,
                            std::string& error) = 0;
};

namespace detail {
bool ReadEnum(std::type_index type, const nlohmann::json& value, int& out, std::string& error);
// A number that fits a float; numbers past a float's range are refused, not read as infinity.
bool ReadFloat(const nlohmann::json& value, float& out, std::string& error);
bool ReadFloats(const nlohmann::json& value, float* out, int count, int minimum, std::string& error);
bool ReadColor(const nlohmann::json& value, Color& out, std::string& error);
const TypeInfo* RecordType(std::type_index type);
std::string DescribeJson(const nlohmann::json& value);
}  // namespace detail

// The object a reference names, as a T: the object itself, its scene object, or the first
// component of type T on that scene object. Null when none fits.
template <class T>
T* ResolveAs(Object* target) {
    if (target == nullptr) {
        return nullptr;
    }
    if (T* direct = dynamic_cast<T*>(target)) {
        return direct;
    }
    GameObject* owner = dynamic_cast<GameObject*>(target);
    if (owner == nullptr) {
        if (auto* component = dynamic_cast<Component*>(target)) {
            owner = &component->gameObject();
        }
    }
    if (owner == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return owner;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return owner->GetComponent<T>();
    } else {
        return nullptr;
    }
}

template <class T, class Enable = void>
struct FieldCodec {
    static std::string TypeName() { return "record"; }
    static bool Read(const nlohmann::json& value, T& out, LoadContext& ctx, std::string& error) {
        const TypeInfo* type = detail::RecordType(std::type_index(typeid(T)));
        if (type == nullptr) {
            error = "this field's type cannot be authored";
            return false;
        }
        if (!value.is_object()) {
            error = "expected an object, found " + detail::DescribeJson(value);
            return false;
        }
        return ctx.ReadRecord(*type, value, &out, error);
    }
};

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static bool Read(const nlohmann::json& value, bool& out, LoadContext&, std::string& error) {
        if (value.is_boolean()) {
            out = value.get<bool>();
            return true;
        }
        if (value.is_number_integer()) {
            out = value.get<long long>() != 0;
            return true;
        }
        error = "expected true or false, found " + detail::DescribeJson(value);
        return false;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string TypeName() { return "int"; }
    static bool Read(const nlohmann::json& value, T& out, LoadContext&, std::string& error) {
        // Range-checked as doubles first: converting an out-of-range number to an integer is
        // undefined, and authored data is not trusted.
        const bool whole =
            value.is_number_integer() || (value.is_number_float() && std::isfinite(value.get<double>()) &&
                                          std::floor(value.get<double>()) == value.get<double>());
        if (!whole) {
            error = "expected a whole number, found " + detail::DescribeJson(value);
            return false;
        }
        const double asDouble = value.get<double>();
        const bool fits = value.is_number_unsigned()
                              ? value.get<unsigned long long>() <=
                                    static_cast<unsigned long long>(std::numeric_limits<T>::max())
                              : asDouble >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                                    asDouble <= static_cast<double>(std::numeric_limits<T>::max());
        if (!fits) {
            error = "the number " + detail::DescribeJson(value) + " is out of range";
            return false;
        }
        if (value.is_number_unsigned()) {
            out = static_cast<T>(value.get<unsigned long long>());
        } else if (value.is_number_integer()) {
            out = static_cast<T>(value.get<long long>());
        } else {
            out = static_cast<T>(asDouble);
        }
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string TypeName() { return "float"; }
    static bool Read(const nlohmann::json& value, T& out, LoadContext&, std::string& error) {
        if constexpr (std::is_same_v<T, float>) {
            return detail::ReadFloat(value, out, error);
        } else {
            if (value.is_number()) {
                out = static_cast<T>(value.get<double>());
                return true;
            }
            error = "expected a number, found " + detail::DescribeJson(value);
            return false;
        }
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string TypeName() { return "enum"; }
    static bool Read(const nlohmann::json& value, T& out, LoadContext&, std::string& error) {
        int raw = 0;
        if (!detail::ReadEnum(std::type_index(typeid(T)), value, raw, error)) {
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static bool Read(const nlohmann::json& value, std::string& out, LoadContext&, std::string& error) {
        if (value.is_string()) {
            out = value.get<std::string>();
            return true;
        }
        error = "expected a string, found " + detail::DescribeJson(value);
        return false;
    }
};

template <>
struct FieldCodec<Vec2> {
    static std::string TypeName() { return "Vec2"; }
    static bool Read(const nlohmann::json& value, Vec2& out, LoadContext&, std::string& error) {
        return detail::ReadFloats(value, &out.x, 2, 2, error);
    }
};

template <>
struct FieldCodec<Vec3> {
    static std::string TypeName() { return "Vec3"; }
    static bool Read(const nlohmann::json& value, Vec3& out, LoadContext&, std::string& error) {
        return detail::ReadFloats(value, &out.x, 3, 3, error);
    }
};

template <>
struct FieldCodec<Vec4> {
    static std::string TypeName() { return "Vec4"; }
    static bool Read(const nlohmann::json& value, Vec4& out, LoadContext&, std::string& error) {
        return detail::ReadFloats(value, &out.x, 4, 4, error);
    }
};

template <>
struct FieldCodec<Quat> {
    static std::string TypeName() { return "rotation"; }
    static bool Read(const nlohmann::json& value, Quat& out, LoadContext&, std::string& error) {
        Vec3 euler{0.0f};
        if (!detail::ReadFloats(value, &euler.x, 3, 3, error)) {
            return false;
        }
        out = EulerToQuat(euler);
        return true;
    }
};

template <>
struct FieldCodec<Color> {
    static std::string TypeName() { return "Color"; }
    static bool Read(const nlohmann::json& value, Color& out, LoadContext&, std::string& error) {
        return detail::ReadColor(value, out, error);
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static std::string TypeName() { return "reference"; }
    static bool Read(const nlohmann::json& value, Ref<T>& out, LoadContext& ctx, std::string& error) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        if (!value.is_string() || value.get<std::string>().rfind('@', 0) != 0) {
            error = "expected a reference \"@path\" or null, found " + detail::DescribeJson(value);
            return false;
        }
        Ref<T>* slot = &out;
        ctx.ResolveLater(value, [slot](Object* target, std::string& reason) {
            if (target == nullptr) {
                slot->reset();
                return true;
            }
            T* typed = ResolveAs<T>(target);
            if (typed == nullptr) {
                reason = "the object it names has no " +
                         std::string(std::is_same_v<T, GameObject> ? "scene object"
                                                                   : "component of the field's type");
                return false;
            }
            *slot = Ref<T>(typed);
            return true;
        });
        return true;
    }
};

namespace detail {
// Reads a JSON list into any resizable sequence of codec-readable elements.
template <class Sequence>
bool ReadSequence(const nlohmann::json& value, Sequence& out, LoadContext& ctx, std::string& error) {
    using Element = typename Sequence::value_type;
    if (!value.is_array()) {
        error = "expected a list, found " + DescribeJson(value);
        return false;
    }
    out.clear();
    // Sized up front: references resolve later into these very elements.
    out.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (!FieldCodec<Element>::Read(value[i], out[i], ctx, error)) {
            error = "element " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    return true;
}
}  // namespace detail

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string TypeName() { return "list of " + FieldCodec<T>::TypeName(); }
    static bool Read(const nlohmann::json& value, std::vector<T>& out, LoadContext& ctx, std::string& error) {
        return detail::ReadSequence(value, out, ctx, error);
    }
};

// A list of flags; the generic list reader cannot hand out references into the packed
// std::vector<bool>, so it gets its own.
template <>
struct FieldCodec<std::vector<bool>> {
    static std::string TypeName() { return "list of bool"; }
    static bool Read(const nlohmann::json& value, std::vector<bool>& out, LoadContext& ctx,
                     std::string& error);
};

// A set of layers: the mask's bits (a number), one layer name, or a list of layer names; a name
// that is no layer of the project's table is an authoring error.
template <>
struct FieldCodec<LayerMaskField> {
    static std::string TypeName() { return "layer mask"; }
    static bool Read(const nlohmann::json& value, LayerMaskField& out, LoadContext& ctx, std::string& error);
};

}  // namespace tollip
