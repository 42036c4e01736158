#pragma once
// Copying editor-set fields from one component to another, as cloning a live object does.
//
// Cloning copies every registered field of every component, then remaps references: a reference
// to an object inside the copied hierarchy is pointed at that object's copy, a reference to
// anything outside stays as it was. FieldCopier<T> is specialised per field type that holds
// references; a type without references needs nothing (assignment copies it).

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace tollip {

class TypeInfo;

// Maps an object of the copied hierarchy to its copy; any other object to itself.
class ObjectRemap {
  public:
    virtual ~ObjectRemap() = default;
    virtual Object* Map(Object* original) const = 0;
};

namespace detail {
const TypeInfo* RecordType(std::type_index type);
// Remaps the registered fields of a record in place.
void RemapRecord(const TypeInfo& type, void* record, const ObjectRemap& remap);

template <class T>
constexpr bool kHoldsNoReferences =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
    std::is_same_v<T, Quat> || std::is_same_v<T, Color>;
}  // namespace detail

template <class T, class Enable = void>
struct FieldCopier {
    static void Copy(T& target, const T& source) {
        if constexpr (std::is_copy_assignable_v<T>) {
            target = source;
        }
    }
    static void Remap(T& value, const ObjectRemap& remap) {
        if constexpr (std::is_class_v<T> && !detail::kHoldsNoReferences<T>) {
            // Registered records may hold references; anything else is plain data.
            static const TypeInfo* const record = detail::RecordType(std::type_index(typeid(T)));
            if (record != nullptr) {
                detail::RemapRecord(*record, &value, remap);
            }
        }
    }
};

template <class T>
struct FieldCopier<Ref<T>> {
    static void Copy(Ref<T>& target, const Ref<T>& source) { target = source; }
    static void Remap(Ref<T>& value, const ObjectRemap& remap) {
        if (T* original = value.get()) {
            if (auto* mapped = dynamic_cast<T*>(remap.Map(original))) {
                value = Ref<T>(mapped);
            }
        }
    }
};

template <class T>
struct FieldCopier<std::vector<T>> {
    static void Copy(std::vector<T>& target, const std::vector<T>& source) {
        if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
            target = source;
        } else {
            target.resize(source.size());
            for (size_t i = 0; i < source.size(); ++i) {
                FieldCopier<T>::Copy(target[i], source[i]);
            }
        }
    }
    static void Remap(std::vector<T>& value, const ObjectRemap& remap) {
        if constexpr (!detail::kHoldsNoReferences<T>) {
            for (T& element : value) {
                FieldCopier<T>::Remap(element, remap);
            }
        }
    }
};

}  // namespace tollip
