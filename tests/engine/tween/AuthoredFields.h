#pragma once
// Builds a registered component from a JSON object of its fields, as a scene file would, for the
// tests of components whose fields are authored. References are not supported here.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip::testing {

class FieldsOnlyContext final : public LoadContext {
  public:
    void ResolveLater(const nlohmann::json&, std::function<bool(Object*, std::string&)>) override {
        ADD_FAILURE() << "references are not supported by this helper";
    }
    bool ReadRecord(const TypeInfo& type, const nlohmann::json& value, void* target,
                    std::string& error) override {
        for (const auto& [key, field] : value.items()) {
            const FieldInfo* info = type.FindField(key);
            if (info == nullptr || !info->read(target, field, *this, error)) {
                error.insert(0, key + ": " + (info == nullptr ? "no such field " : ""));
                return false;
            }
        }
        return true;
    }
};

// Adds the component named `typeName` to a new object called `name`, sets its fields from `fields`
// while the object sleeps, then wakes it, so Awake sees the authored values.
template <class T>
T* AddAuthored(const std::string& name, const std::string& typeName, const nlohmann::json& fields) {
    World& world = World::current();
    world.BeginConstruction();
    GameObject* object = world.CreateObject(name);
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    EXPECT_NE(type, nullptr) << typeName;
    Component* component = type != nullptr ? object->AddComponent(*type) : nullptr;
    FieldsOnlyContext context;
    std::string error;
    for (const auto& [key, value] : fields.items()) {
        const FieldInfo* field = type != nullptr ? type->FindField(key) : nullptr;
        EXPECT_NE(field, nullptr) << typeName << "." << key;
        if (field != nullptr) {
            EXPECT_TRUE(field->read(component, value, context, error)) << key << ": " << error;
        }
    }
    world.EndConstruction({object});
    return dynamic_cast<T*>(component);
}

}  // namespace tollip::testing
