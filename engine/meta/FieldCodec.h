#pragma once
// Reading editor-set fields from authored JSON. FieldCodec<T> is specialised per field type;
// a module adds a specialisation for a type of its own (an animation curve, say) next to it.
//
// Supported here: bool, integers, floats, strings, enumerations (a number or a registered name),
// Vec2/3/4 and Color (arrays; a colour may also be "#RRGGBB" or "#RRGGBBAA"), Quat (Euler
// degrees), Ref<GameObject>, Ref<Component type> ("@path" or "@path:Type"), std::vector of any
// of these, and registered records (objects whose keys are the record's fields).
//
// This header names the JSON library's value type only (json_fwd.hpp): the templates here hand
// the value to readers in FieldCodec.cpp, so a file that registers fields does not parse the
// whole library. A codec of a module's own type declares its Read here and defines it in a .cpp.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

bool ReadBool(const nlohmann::json& value, bool& out, std::string& error);
// A whole number between lowest and highest (as doubles; maxUnsigned for unsigned values).
struct WholeNumber {
    bool isUnsigned = false;
    long long signedValue = 0;
    unsigned long long unsignedValue = 0;
    double asDouble = 0.0;
    bool isInteger = false;
};
bool ReadWholeNumber(const nlohmann::json& value, double lowest, double highest,
                     unsigned long long maxUnsigned, WholeNumber& out, std::string& error);
bool ReadDouble(const nlohmann::json& value, double& out, std::string& error);
bool ReadString(const nlohmann::json& value, std::string& out, std::string& error);
// A registered record's fields, from a JSON object.
bool ReadRecordValue(std::type_index type, const nlohmann::json& value, void* out, LoadContext& ctx,
                     std::string& error);
// Checks a reference's text: null, or a string starting with '@'. `isNull` tells which.
bool CheckReference(const nlohmann::json& value, bool& isNull, std::string& error);
// Reads a JSON list: `resize` is called once with its length, then `element` for each entry.
bool ReadList(
    const nlohmann::json& value, const std::function<void(size_t)>& resize,
    const std::function<bool(size_t index, const nlohmann::json& element, std::string& error)>& element,
    std::string& error);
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
        return detail::ReadRecordValue(std::type_index(typeid(T)), value, &out, ctx, error);
    }
};

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static bool Read(const nlohmann::json& value, bool& out, LoadContext&, std::string& error) {
        return detail::ReadBool(value, out, error);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string TypeName() { return "int"; }
    static bool Read(const nlohmann::json& value, T& out, LoadContext&, std::string& error) {
        detail::WholeNumber number;
        if (!detail::ReadWholeNumber(value, static_cast<double>(std::numeric_limits<T>::lowest()),
                                     static_cast<double>(std::numeric_limits<T>::max()),
                                     static_cast<unsigned long long>(std::numeric_limits<T>::max()), number,
                                     error)) {
            return false;
        }
        if (number.isUnsigned) {
            out = static_cast<T>(number.unsignedValue);
        } else if (number.isInteger) {
            out = static_cast<T>(number.signedValue);
        } else {
            out = static_cast<T>(number.asDouble);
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
            double number = 0.0;
            if (!detail::ReadDouble(value, number, error)) {
                return false;
            }
            out = static_cast<T>(number);
            return true;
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
        return detail::ReadString(value, out, error);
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
        bool isNull = false;
        if (!detail::CheckReference(value, isNull, error)) {
            return false;
        }
        if (isNull) {
            out.reset();
            return true;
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
    return ReadList(
        value,
        [&out](size_t size) {
            out.clear();
            // Sized up front: references resolve later into these very elements.
            out.resize(size);
        },
        [&out, &ctx](size_t index, const nlohmann::json& element, std::string& reason) {
            return FieldCodec<Element>::Read(element, out[index], ctx, reason);
        },
        error);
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
