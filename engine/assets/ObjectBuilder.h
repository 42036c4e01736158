#pragma once
// Builds scene objects from the object descriptions of scene, prefab and snippet files.
//
// An object description:
//
//   {
//     "name": "Door_5", "tag": "Door", "layer": "Default", "active": true,
//     "transform": { "position": [0, 0, 2], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "SingleDoor", "enabled": true, "speed": 2, "frame": "@Level/Frame" } ],
//     "children": [ ... ]
//   }
//
// or an instance of a prefab, which may set the root's name, tag, layer, active flag and
// transform, add components and children, and override fields anywhere inside it:
//
//   {
//     "prefab": "prefabs/Door.json", "name": "Door_6", "transform": { "position": [4, 0, 2] },
//     "overrides": {
//       ":SingleDoor": { "speed": 3 },              // a component of the prefab's root
//       "Frame/Handle:Handle": { "locked": true },  // a component of a descendant
//       "Frame/Glass": { "active": false }          // a descendant's own name, tag, layer, active, transform
//     }
//   }
//
// References ("@Level/Room3/Door_5", "@Level/Room3/Door_5:SingleDoor") are resolved once every
// object exists, in the scope of the file they are written in: from the file's root objects in
// a scene or snippet, from the prefab's root inside a prefab ("@" names the root itself).
//
// Work is done in bounded shares (Build, Resolve), so a scene can load across frames. Errors do
// not stop the builder: it goes on to report every error it can find.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/meta/FieldCodec.h"

namespace tollip {

class Scene;
class World;

class ObjectBuilder final : public LoadContext {
  public:
    // Roots go under `parent`, or, without one, to the root of `scene` (the active scene when
    // null). Objects are made the way the world makes them: awake at once unless the caller
    // holds a construction scope open or the scene is not yet activated.
    ObjectBuilder(World& world, Scene* scene, Transform* parent);
    ~ObjectBuilder() override;

    // Queues the object descriptions of a list (a scene's "objects"), in the file's scope.
    void QueueObjects(const std::shared_ptr<const JsonDocument>& document, const nlohmann::json& list);
    // Queues one object description of a file, in the file's scope.
    void QueueObject(const std::shared_ptr<const JsonDocument>& document, const nlohmann::json& description);
    // Queues one instance of a prefab, in its own scope.
    void QueuePrefab(const Prefab& prefab);

    // Builds up to `budget` objects; true once every queued object has been built.
    bool Build(int budget);
    // Resolves up to `budget` references; true once all are. Call after Build is done.
    bool Resolve(int budget);

    // Progress of the whole job in [0, 1]; building takes most of it.
    float progress() const;

    const std::vector<LoadError>& errors() const { return errors_; }
    bool failed() const { return !errors_.empty(); }
    // The objects built at the top level, in file order.
    std::vector<GameObject*> roots() const;
    // Destroys every object built so far (after a failure).
    void DestroyBuilt();
    // A required field (kRequired) left unset on a component built here, one error each, at the
    // component's line in the file that adds it. For the content checker: loading never asks.
    std::vector<LoadError> UnsetRequiredFields() const;

    // LoadContext.
    void ResolveLater(const nlohmann::json& reference,
                      std::function<bool(Object* target, std::string& error)> assign) override;
    bool ReadRecord(const TypeInfo& type, const nlohmann::json& value, void* target,
                    std::string& error) override;

    // Bounds that keep hostile content from exhausting the machine.
    static constexpr int kMaximumObjects = 200000;
    static constexpr int kMaximumNesting = 256;
    static constexpr int kMaximumPrefabNesting = 16;
    static constexpr int kMaximumErrors = 200;

  private:
    struct Scope;
    struct Work;
    struct Pending;
    struct FieldSite;
    using ScopePtr = std::shared_ptr<Scope>;
    // Which keys an object description may hold where it appears.
    enum class Keys { kObject, kInstance, kOverride };

    void BuildObject(const Work& work);
    void BeginInstance(const Work& work);
    void FinishInstance(const Work& work);
    void ApplyProperties(GameObject& object, const nlohmann::json& description, const ScopePtr& scope,
                         Keys keys);
    void ApplyTransform(GameObject& object, const nlohmann::json& transform, const ScopePtr& scope);
    void AddComponents(GameObject& object, const nlohmann::json& list, const ScopePtr& scope);
    void ReadFields(Component& component, const nlohmann::json& description, const ScopePtr& scope,
                    bool inList);
    void ApplyOverrides(GameObject& root, const nlohmann::json& overrides, const ScopePtr& scope,
                        const std::string& prefabPath);
    void PushChildren(const nlohmann::json& children, Transform* parent, const ScopePtr& scope, int depth);
    GameObject* FindObject(const Scope& scope, const std::string& path) const;
    bool FindTarget(const Scope& scope, const std::string& reference, Object*& target,
                    std::string& why) const;
    void ResolveOne(Pending& pending);

    void AddError(const JsonDocument& document, const nlohmann::json& where, const GameObject* object,
                  std::string message);
    void AddError(LoadError error);
    void Abort();

    World& world_;
    Scene* scene_ = nullptr;
    Ref<Transform> baseParent_;
    bool hasBaseParent_ = false;

    std::vector<Work> work_;  // a stack: the next object to build is at the back
    std::deque<Pending> pending_;
    size_t resolved_ = 0;
    std::vector<Ref<GameObject>> roots_;
    // Where a component was described; its line is looked up only for a component reported, as
    // numbering a large file's lines costs a tenth of its load.
    struct ComponentSite {
        Ref<Component> component;
        std::shared_ptr<const JsonDocument> document;
        const nlohmann::json* typeName = nullptr;
    };
    std::vector<ComponentSite> componentSites_;
    std::vector<LoadError> errors_;
    const FieldSite* site_ = nullptr;  // the field being read, for ResolveLater
    std::vector<std::pair<const Component*, std::string>>* overrideReads_ = nullptr;
    int built_ = 0;
    int expected_ = 0;
    bool aborted_ = false;
};

// The path of an object from the root of its hierarchy ("Level/Room3/Door_5").
std::string ObjectPath(const GameObject& object);

}  // namespace tollip
