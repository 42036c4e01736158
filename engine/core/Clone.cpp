// Object::Instantiate: copying a live scene object with its children and components.
//
// The copy is built inside a construction scope, so no hook runs until it is complete. Every
// component made through the type registry is copied with its registered (editor-set) fields;
// references into the copied hierarchy then move to the copies, references outside stay. State a
// class keeps in unregistered members is not copied, just as it would not be saved in a file.

#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip {
namespace {

class CopyMap final : public ObjectRemap {
  public:
    void Add(Object* original, Object* copy) { copies_[original] = copy; }
    Object* Map(Object* original) const override {
        const auto found = copies_.find(original);
        return found == copies_.end() ? original : found->second;
    }

  private:
    std::unordered_map<Object*, Object*> copies_;
};

struct ComponentPair {
    const Component* original = nullptr;
    Component* copy = nullptr;
};

void CopyFields(const ComponentPair& pair, const CopyMap* remap) {
    for (const TypeInfo* type = pair.original->typeInfo(); type != nullptr; type = type->base()) {
        for (const FieldInfo& field : type->fields) {
            if (remap == nullptr && field.copy) {
                field.copy(static_cast<Component*>(pair.copy), static_cast<const Component*>(pair.original));
            } else if (remap != nullptr && field.remap) {
                field.remap(static_cast<Component*>(pair.copy), *remap);
            }
        }
    }
}

}  // namespace

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (original == nullptr || !original->IsAlive()) {
        Log::Error("The object you want to instantiate is null.");
        return nullptr;
    }
    World& world = original->world();
    world.BeginConstruction();

    CopyMap remap;
    std::vector<ComponentPair> pairs;

    // The hierarchy is listed before anything is made: the copy may go under the original itself.
    struct Node {
        const GameObject* original;
        int parentIndex;
    };
    std::vector<Node> nodes;
    std::vector<Node> pending{{original, -1}};
    while (!pending.empty()) {
        const Node next = pending.back();
        pending.pop_back();
        const int index = static_cast<int>(nodes.size());
        nodes.push_back(next);
        const auto& children = next.original->transform().children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back({&(*child)->gameObject(), index});
        }
    }

    std::vector<GameObject*> copies;
    copies.reserve(nodes.size());
    for (const Node& node : nodes) {
        const GameObject& source = *node.original;
        Transform* copyParent =
            node.parentIndex < 0 ? parent : &copies[static_cast<size_t>(node.parentIndex)]->transform();
        GameObject* copy = world.CreateObject(source.name(), copyParent);
        copies.push_back(copy);
        copy->SetTag(source.tag());
        copy->SetLayer(source.layer());
        copy->SetActive(source.activeSelf());
        Transform& transform = copy->transform();
        transform.SetLocalPosition(source.transform().localPosition());
        transform.SetLocalRotation(source.transform().localRotation());
        transform.SetLocalScale(source.transform().localScale());
        remap.Add(const_cast<GameObject*>(&source), copy);
        remap.Add(&source.transform(), &transform);

        for (const auto& component : source.components()) {
            if (component.get() == &source.transform() || !component->IsAlive()) {
                continue;
            }
            const TypeInfo* type = component->typeInfo();
            if (type == nullptr || !type->factory) {
                Log::Warning("Instantiate: a component of '" + source.name() +
                                 "' is not registered with the type registry and is left out of the copy",
                             &source);
                continue;
            }
            Component* made = copy->AddComponent(*type);
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) {
                static_cast<Behaviour*>(made)->SetEnabled(behaviour->enabled());
            }
            remap.Add(component.get(), made);
            pairs.push_back({component.get(), made});
        }
    }
    GameObject* const rootCopy = copies.front();

    for (const ComponentPair& pair : pairs) {
        CopyFields(pair, nullptr);
    }
    for (const ComponentPair& pair : pairs) {
        CopyFields(pair, &remap);
    }
    world.EndConstruction({rootCopy});
    return rootCopy;
}

}  // namespace tollip
