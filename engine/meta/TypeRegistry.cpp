/*
 * Holds one process-wide table of type descriptions and answers questions about them. Registration
 * templates fill it through Add and AddEnum; afterwards loaders, callers and cloning look types up
 * by name or by C++ type. Class lookups start at the type itself and climb base by base until one
 * has no registered base. Enumerations keep separate name-to-number tables, which check and
 * convert authored values.
 */
#include "engine/meta/TypeRegistry.h"

#include <algorithm>
#include <map>

namespace tollip {

// The words complete ConvertArgument's message, as in "the argument is not a bool".
const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::kNone:
            return "nothing";
        case ArgKind::kBool:
            return "bool";
        case ArgKind::kInt:
            return "int";
        case ArgKind::kFloat:
            return "float";
        case ArgKind::kString:
            return "string";
        case ArgKind::kEnum:
            return "enumeration value";
        case ArgKind::kObject:
            return "object reference";
    }
    return "value";
}

// Built on the first call, so it is ready however early registration starts.
TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

// One description exists per C++ type: a repeated id returns the first entry and drops the new
// name.
TypeInfo& TypeRegistry::Add(std::string name, std::type_index id) {
    if (auto existing = byId_.find(id); existing != byId_.end()) {
        return *existing->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->id = id;
    // The maps and each MethodInfo keep raw pointers; these stay valid because the description
    // lives on the heap, even when types_ grows.
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    // If two types share a name, the later one wins here, while the earlier is still found by id.
    byName_[raw->name] = raw;
    byId_.emplace(id, raw);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    all.reserve(types_.size());
    for (const auto& type : types_) {
        all.push_back(type.get());
    }
    return all;
}

void TypeRegistry::AddEnum(std::string name, std::type_index id,
                           const std::vector<std::pair<std::string, int>>& values) {
    // Copied before the next line moves the name away.
    enumNames_[id] = name;
    Add(std::move(name), id);
    auto& table = enums_[id];
    for (const auto& [valueName, value] : values) {
        table[valueName] = value;
    }
}

bool TypeRegistry::CheckEnumNumber(std::type_index enumType, int value, std::string& error) const {
    const auto table = enums_.find(enumType);
    // An unregistered enumeration accepts any number.
    if (table == enums_.end()) {
        return true;
    }
    // Turned round to number-to-name, so the message lists values in numeric order and an aliased
    // number once. With Closed 0 and Open 1, a 7 gives "7 is no value of DoorState (Closed 0, Open
    // 1)".
    std::map<int, std::string> declared;
    for (const auto& [valueName, number] : table->second) {
        declared.emplace(number, valueName);
    }
    if (declared.count(value) != 0) {
        return true;
    }
    std::string names;
    for (const auto& [number, valueName] : declared) {
        names += (names.empty() ? "" : ", ") + valueName + " " + std::to_string(number);
    }
    const auto typeName = enumNames_.find(enumType);
    error = std::to_string(value) + " is no value of " +
            (typeName != enumNames_.end() ? typeName->second : std::string("the enumeration")) + " (" +
            names + ")";
    return false;
}

// On failure `value` is left untouched.
bool TypeRegistry::EnumValue(std::type_index enumType, std::string_view valueName, int& value) const {
    const auto table = enums_.find(enumType);
    if (table == enums_.end()) {
        return false;
    }
    const auto entry = table->second.find(std::string(valueName));
    if (entry == table->second.end()) {
        return false;
    }
    value = entry->second;
    return true;
}

void detail::RemapRecord(const TypeInfo& type, void* record, const ObjectRemap& remap) {
    // Inherited fields are remapped too, each level receiving the same record pointer.
    for (const TypeInfo* level = &type; level != nullptr; level = level->base()) {
        for (const FieldInfo& field : level->fields) {
            if (field.remap) {
                field.remap(record, remap);
            }
        }
    }
}

const TypeInfo* FindTypeByIndex(std::type_index index) {
    return TypeRegistry::Get().Find(index);
}

const TypeInfo* TypeInfo::base() const {
    // void means no base was given; a type named as its own base would make every climb endless.
    if (baseId == std::type_index(typeid(void)) || baseId == id) {
        return nullptr;
    }
    // Looked up on each call, so a base may be registered after its derived class. An unregistered
    // base ends the chain.
    return TypeRegistry::Get().Find(baseId);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base()) {
        // Comparing addresses is enough, since each type has a single description.
        if (type == &other) {
            return true;
        }
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base()) {
        for (const FieldInfo& field : type->fields) {
            if (field.name == fieldName) {
                // Points into the fields vector, so adding a field to that type later may
                // invalidate it. A derived field hides a base's of the same name.
                return &field;
            }
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base()) {
        for (const MethodInfo& method : type->methods) {
            if (method.name == methodName) {
                return &method;
            }
        }
    }
    return nullptr;
}

// Sees class annotations only, inherited ones included; a method's are stored in its MethodInfo.
const Annotation* TypeInfo::FindAnnotation(std::string_view kind) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base()) {
        for (const Annotation& annotation : type->annotations) {
            if (annotation.kind == kind) {
                return &annotation;
            }
        }
    }
    return nullptr;
}

// Hidden base methods are kept, so a name may occur twice, the derived one first.
std::vector<const MethodInfo*> TypeInfo::AllMethods() const {
    std::vector<const MethodInfo*> all;
    for (const TypeInfo* type = this; type != nullptr; type = type->base()) {
        for (const MethodInfo& method : type->methods) {
            all.push_back(&method);
        }
    }
    return all;
}

}  // namespace tollip
