/*
 * Creates objects through the current world, reports active-flag changes to the object's world,
 * and attaches components. AddComponent here and its template in the header both end in Attach,
 * which fills in the component's links before the world hears of it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip {

GameObject::GameObject(World& world, std::string name) : name_(std::move(name)), world_(&world) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::current().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    world_->OnActiveFlagChanged(*this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    // A type without a factory attaches nothing and yields null.
    if (!type.factory) {
        return nullptr;
    }
    std::unique_ptr<Component> component = type.factory();
    Component* raw = component.get();
    Attach(std::move(component), type.hooks, &type);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint32_t hooks, const TypeInfo* type) {
    component->gameObject_ = this;
    component->typeInfo_ = type;
    // Only behaviours carry a hook mask; for other components `hooks` is ignored.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        behaviour->hooks_ = hooks;
    }
    // Taken before the move empties the pointer; it stays valid when the vector grows, because
    // only the owning pointers move.
    Component& added = *component;
    components_.push_back(std::move(component));
    world_->OnComponentAdded(*this, added);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return World::current().Find(nameOrPath);
}

}  // namespace tollip
