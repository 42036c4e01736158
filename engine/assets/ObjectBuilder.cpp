/*
 * Builds game objects from JSON descriptions in two phases, each of which can be spread over many
 * calls by a budget. Build takes entries off a stack, creates objects with their components and
 * pushes their children; a prefab instance becomes two entries, one for the prefab's root and one
 * that applies the instance's changes afterwards. References met while fields are read are queued,
 * and Resolve looks them up once the objects they name exist. Scopes record which document a
 * description came from and where its paths start. Errors gather in one list, and too many of
 * them, or too many objects, abort both phases.
 */
#include "engine/assets/ObjectBuilder.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/Layers.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip {

using Json = nlohmann::json;
using namespace std::string_view_literals;

// Where references written in a file are resolved from.
struct ObjectBuilder::Scope {
    // Shared ownership keeps the document alive while Work, FieldSite and ComponentSite hold plain
    // pointers to values inside it.
    std::shared_ptr<const JsonDocument> document;
    // Decides how FindObject reads a path: from the prefab's root, or from the names of the
    // top-level objects.
    bool prefab = false;
    Ref<GameObject> root;  // a prefab scope's instance root, once built
    // The scope in which the instance was written. BeginInstance follows this chain to find a
    // prefab that contains itself.
    std::shared_ptr<const Scope> outer;
    // 0 in a scene file, 1 in a prefab queued directly, and one more for each instance opened
    // inside.
    int prefabNesting = 0;
    // Paths already looked up while resolving: many references name the same few objects, and
    // every lookup walks siblings by name. Nothing is built while references resolve.
    mutable std::unordered_map<std::string, Ref<GameObject>> found;
};

// One entry of the build stack. Keeping an explicit stack, not recursing, lets Build stop when its
// budget is spent and go on in a later call.
struct ObjectBuilder::Work {
    enum class Kind { kObject, kFinishInstance };
    Kind kind = Kind::kObject;
    const Json* description = nullptr;
    Ref<Transform> parent;
    // Tells an object meant to have no parent from one whose parent has been destroyed since it
    // was queued; `parent` is null in both cases.
    bool hasParent = false;
    ScopePtr scope;          // the scope `description` was written in
    ScopePtr instanceScope;  // kFinishInstance: the prefab's own scope
    size_t pendingMark = 0;  // kFinishInstance: references queued before the prefab was built
    int depth = 0;
    // Only top-level objects enter roots_, where scene references begin and which DestroyBuilt
    // removes.
    bool topLevel = false;
};

// The field being read, so that a reference it queues can name its file, line and object.
struct ObjectBuilder::FieldSite {
    ScopePtr scope;
    // The value of the whole field, whose line is used when the reference itself has no line of
    // its own.
    const Json* value = nullptr;
    Ref<GameObject> object;
    // Used as an identity: FinishInstance compares it to find earlier references to the same
    // component's field.
    const Component* component = nullptr;
    std::string field;
};

// A reference waiting for Resolve. It owns a copy of the JSON value, so the reader may pass one
// that does not live in the document.
struct ObjectBuilder::Pending {
    Json reference;
    std::function<bool(Object*, std::string&)> assign;
    FieldSite site;
    const Json* where = nullptr;  // the reference inside its document (compared, never read)
    // Set when an instance override replaced the field; Resolve then skips the entry without
    // spending budget.
    bool cancelled = false;
};

namespace {

// Estimates the objects in a description for progress(): a parent with two children, one of which
// has a child, gives 4. A prefab instance counts as one here, plus any children written on it. The
// recursion is bounded, since a JsonDocument refuses deep nesting when parsed.
int CountDescriptions(const Json& description) {
    if (!description.is_object()) {
        return 1;
    }
    int count = 1;
    if (const auto children = description.find("children");
        children != description.end() && children->is_array()) {
        for (const Json& child : *children) {
            count += CountDescriptions(child);
        }
    }
    return count;
}

// Matches derived types too, so asking for a base type returns the first live component that is
// one. When several match, only the first in component order can be addressed by an override or a
// reference.
const Component* FirstComponentOf(const GameObject& object, const TypeInfo& type) {
    for (const auto& component : object.components()) {
        if (component->IsAlive() && component->typeInfo() != nullptr && component->typeInfo()->IsA(type)) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace

// Collects names from the object up to its topmost parent, then joins them in reverse: "Door_5"
// under "Level" gives "Level/Door_5". Names are not escaped, and siblings may share one, so the
// path is for messages and need not be unique.
std::string ObjectPath(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        names.push_back(&t->gameObject().name());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) {
            path += '/';
        }
        path += **name;
    }
    return path;
}

ObjectBuilder::ObjectBuilder(World& world, Scene* scene, Transform* parent)
    : world_(world), scene_(scene), baseParent_(parent), hasBaseParent_(parent != nullptr) {}

// Defined here because Scope, Work and Pending are complete types only in this file, and
// destroying containers of them needs that.
ObjectBuilder::~ObjectBuilder() = default;

// All items share one scope, so a reference in one can name another. The items become top-level
// objects under the base parent, if there is one.
void ObjectBuilder::QueueObjects(const std::shared_ptr<const JsonDocument>& document, const Json& list) {
    auto scope = std::make_shared<Scope>();
    scope->document = document;
    if (!list.is_array()) {
        AddError(*document, list, nullptr, "expected a list of objects, found " + detail::DescribeJson(list));
        return;
    }
    // Pushed in reverse: the stack then builds them in file order.
    for (auto item = list.rbegin(); item != list.rend(); ++item) {
        work_.push_back(
            {Work::Kind::kObject, &*item, baseParent_, hasBaseParent_, scope, nullptr, 0, 0, true});
        expected_ += CountDescriptions(*item);
    }
}

// Each call makes its own scope, but scene-style references search all of roots_, so objects
// queued by separate calls can still find each other.
void ObjectBuilder::QueueObject(const std::shared_ptr<const JsonDocument>& document,
                                const Json& description) {
    auto scope = std::make_shared<Scope>();
    scope->document = document;
    work_.push_back(
        {Work::Kind::kObject, &description, baseParent_, hasBaseParent_, scope, nullptr, 0, 0, true});
    expected_ += CountDescriptions(description);
}

// The scope is marked as a prefab's, so references inside start at the prefab's root. Nesting
// starts at 1 because this prefab already is one level.
void ObjectBuilder::QueuePrefab(const Prefab& prefab) {
    auto scope = std::make_shared<Scope>();
    scope->document = prefab.document();
    scope->prefab = true;
    scope->prefabNesting = 1;
    work_.push_back({Work::Kind::kObject, &prefab.description(), baseParent_, hasBaseParent_, scope, nullptr,
                     0, 0, true});
    expected_ += CountDescriptions(prefab.description());
}

// Returns true when nothing is left to do, which includes an aborted load; otherwise it is to be
// called again. The budget counts object entries, while finishing an instance is free.
bool ObjectBuilder::Build(int budget) {
    while (!work_.empty() && !aborted_ && budget > 0) {
        // Moved out before the pop, because BuildObject and FinishInstance push onto the same
        // stack and may clear it through Abort while they still use this entry.
        const Work work = std::move(work_.back());
        work_.pop_back();
        if (work.kind == Work::Kind::kObject) {
            BuildObject(work);
            budget -= 1;
        } else {
            FinishInstance(work);
        }
    }
    return work_.empty() || aborted_;
}

// Continues from resolved_, so a reference is tried once across all calls. The size is read again
// each round because resolving one reference may queue more. FindTarget remembers its lookups, so
// this should start only after Build has returned true.
bool ObjectBuilder::Resolve(int budget) {
    while (resolved_ < pending_.size() && !aborted_ && budget > 0) {
        Pending& pending = pending_[resolved_++];
        if (!pending.cancelled) {
            ResolveOne(pending);
            budget -= 1;
        }
    }
    return resolved_ >= pending_.size() || aborted_;
}

float ObjectBuilder::progress() const {
    if (!work_.empty()) {
        // Prefabs not yet opened count as one object, so the estimate can grow; never claim done.
        const float building =
            static_cast<float>(built_) / static_cast<float>(std::max({expected_, built_, 1}));
        // Building fills the first 85 percent: 10 objects built of 40 expected gives 0.2125. The
        // cap at 0.99 holds this phase at about 0.84 while entries remain on the stack.
        return 0.85f * std::min(building, 0.99f);
    }
    // With no references the second phase counts as complete, which also avoids dividing by zero.
    // 50 of 200 resolved gives 0.85 + 0.15 * 0.25 = 0.8875.
    const float resolving =
        pending_.empty() ? 1.0f : static_cast<float>(resolved_) / static_cast<float>(pending_.size());
    return 0.85f + 0.15f * resolving;
}

// Objects destroyed since they were built are left out, so the result may be shorter than roots_.
std::vector<GameObject*> ObjectBuilder::roots() const {
    std::vector<GameObject*> live;
    for (const Ref<GameObject>& root : roots_) {
        if (GameObject* object = root.get()) {
            live.push_back(object);
        }
    }
    return live;
}

void ObjectBuilder::DestroyBuilt() {
    // roots() returns a separate list, so the loop does not depend on roots_ while objects are
    // being destroyed.
    for (GameObject* root : roots()) {
        world_.DestroyImmediate(root);
    }
    roots_.clear();
}

// ----------------------------------------------------------------------------------------------
// Objects

void ObjectBuilder::BuildObject(const Work& work) {
    const Json& description = *work.description;
    const JsonDocument& document = *work.scope->document;
    Transform* parent = work.parent.get();
    if (work.hasParent && parent == nullptr) {
        return;  // its parent is gone
    }
    // Until the object exists, errors about its description are reported under its parent's path.
    const GameObject* parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
    if (!description.is_object()) {
        AddError(document, description, parentObject,
                 "an object is described by a JSON object, found " + detail::DescribeJson(description));
        return;
    }
    if (work.depth > kMaximumNesting) {
        AddError(document, description, parentObject,
                 "objects nest deeper than " + std::to_string(kMaximumNesting) + " levels");
        return;
    }
    // An instance creates no object of its own here: the prefab's root object takes its place. So
    // this test comes before anything is counted or created.
    if (description.contains("prefab")) {
        BeginInstance(work);
        return;
    }
    if (built_ >= kMaximumObjects) {
        AddError(document, description, parentObject,
                 "more than " + std::to_string(kMaximumObjects) + " objects in one load");
        // Abort comes after AddError, because AddError drops whatever arrives once the load is
        // aborted. Unlike the errors above, this one ends the whole load.
        Abort();
        return;
    }
    // A missing name, or one that is not a string, leaves this default; the wrong kind of value is
    // reported later by ApplyProperties.
    std::string name = "GameObject";
    if (const auto given = description.find("name"); given != description.end() && given->is_string()) {
        name = given->get<std::string>();
    }
    // The scene is passed only for an object without a parent.
    GameObject* object = world_.CreateObject(std::move(name), parent, parent != nullptr ? nullptr : scene_);
    built_ += 1;
    if (work.topLevel) {
        roots_.emplace_back(object);
    }
    // The first object created in a prefab's scope is taken as its root. FindObject starts there,
    // and FinishInstance applies the instance's changes to it.
    if (work.scope->prefab && !work.scope->root) {
        work.scope->root = Ref<GameObject>(object);
    }
    ApplyProperties(*object, description, work.scope, Keys::kObject);
    if (const auto components = description.find("components"); components != description.end()) {
        AddComponents(*object, *components, work.scope);
    }
    if (const auto children = description.find("children"); children != description.end()) {
        // Children are only pushed here; they are built in later rounds of Build, after this
        // object has its components.
        PushChildren(*children, &object->transform(), work.scope, work.depth + 1);
    }
}

void ObjectBuilder::PushChildren(const Json& children, Transform* parent, const ScopePtr& scope, int depth) {
    if (!children.is_array()) {
        AddError(*scope->document, children, &parent->gameObject(),
                 "\"children\" is a list of objects, found " + detail::DescribeJson(children));
        return;
    }
    // Reversed like the top-level list. Because the stack is last in, first out, a child's whole
    // subtree is built before its next sibling.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        work_.push_back(
            {Work::Kind::kObject, &*child, Ref<Transform>(parent), true, scope, nullptr, 0, depth, false});
    }
}

// Opens a prefab by replacing the instance's entry with two. The finishing entry is pushed first,
// so it surfaces only when the prefab's root and everything below it, nested instances included,
// have been built.
void ObjectBuilder::BeginInstance(const Work& work) {
    const Json& description = *work.description;
    const JsonDocument& document = *work.scope->document;
    const GameObject* parentObject = work.parent ? &work.parent->gameObject() : nullptr;
    const Json& path = description["prefab"];
    if (!path.is_string()) {
        AddError(document, path, parentObject,
                 "\"prefab\" names a prefab file, found " + detail::DescribeJson(path));
        return;
    }
    if (work.scope->prefabNesting >= kMaximumPrefabNesting) {
        AddError(document, path, parentObject,
                 "prefabs nest deeper than " + std::to_string(kMaximumPrefabNesting) + " levels");
        return;
    }
    LoadError failure;
    const std::shared_ptr<const Prefab> prefab = Assets::LoadPrefabFile(path.get<std::string>(), failure);
    if (!prefab) {
        // A failure with a line points into the prefab file and is reported there. One without a
        // line, such as a missing file, is reported at the instance that named it.
        if (failure.line > 0) {
            AddError(failure);  // the prefab file itself is malformed
        } else {
            AddError(document, path, parentObject, failure.message);
        }
        return;
    }
    // If A holds an instance of B and B one of A, the inner A finds its own file two scopes out
    // and is refused before it is opened. Ordinary scene scopes on the way are passed over.
    for (const Scope* scope = work.scope.get(); scope != nullptr; scope = scope->outer.get()) {
        if (scope->prefab && scope->document->file() == prefab->path()) {
            AddError(document, path, parentObject,
                     "prefab '" + prefab->path() + "' contains an instance of itself");
            return;
        }
    }
    // Both entries share this scope: building the prefab stores its root in it, and finishing
    // reads that root back.
    auto inner = std::make_shared<Scope>();
    inner->document = prefab->document();
    inner->prefab = true;
    inner->outer = work.scope;
    inner->prefabNesting = work.scope->prefabNesting + 1;
    // The instance was already counted as one object, so a prefab of five descriptions adds four.
    expected_ += CountDescriptions(prefab->description()) - 1;

    // Keeps the instance's own description and scope, so references in its overrides are looked up
    // from the file that wrote them, not from the prefab.
    Work finish = work;
    finish.kind = Work::Kind::kFinishInstance;
    finish.instanceScope = inner;
    // Taken before any of the prefab is built, so all references queued by its contents lie at or
    // after this index.
    finish.pendingMark = pending_.size();
    finish.topLevel = false;
    work_.push_back(std::move(finish));

    // Copies the parent, depth and top-level flag, so the prefab's root stands exactly where the
    // instance was written.
    Work root = work;
    root.description = &prefab->description();
    root.scope = inner;
    work_.push_back(std::move(root));
}

void ObjectBuilder::FinishInstance(const Work& work) {
    GameObject* root = work.instanceScope->root.get();
    if (root == nullptr) {
        return;  // the prefab's root could not be built; that error is reported already
    }
    const Json& description = *work.description;
    // Runs after the prefab's own properties were applied, so the instance's values win; keys it
    // leaves out keep what the prefab set.
    ApplyProperties(*root, description, work.scope, Keys::kInstance);
    if (const auto overrides = description.find("overrides"); overrides != description.end()) {
        // An override replaces what the prefab set. References the prefab queued for the same
        // fields must not land afterwards: they would undo the override, or write into storage
        // the new value has replaced.
        std::vector<std::pair<const Component*, std::string>> reads;
        // The range from pendingMark to here holds the prefab's references; those of the overrides
        // come after it. With a mark of 10 and 14 entries now, only 10 to 13 can be cancelled, and
        // the override's own references survive.
        const size_t before = pending_.size();
        // Points at a local list, so it must be null again before this block ends; ReadFields
        // records into it whenever it is set.
        overrideReads_ = &reads;
        ApplyOverrides(*root, *overrides, work.scope, work.instanceScope->document->file());
        overrideReads_ = nullptr;
        for (size_t i = work.pendingMark; i < before; ++i) {
            Pending& earlier = pending_[i];
            for (const auto& [component, field] : reads) {
                // Works on whole fields: overriding a list or record field cancels every reference
                // the prefab queued anywhere inside it.
                if (earlier.site.component == component && earlier.site.field == field) {
                    earlier.cancelled = true;
                }
            }
        }
    }
    // Components and children written on the instance are added after the overrides, so an
    // override can only reach what the prefab itself contains.
    if (const auto components = description.find("components"); components != description.end()) {
        AddComponents(*root, *components, work.scope);
    }
    if (const auto children = description.find("children"); children != description.end()) {
        PushChildren(*children, &root->transform(), work.scope, work.depth + 1);
    }
}

void ObjectBuilder::ApplyOverrides(GameObject& root, const Json& overrides, const ScopePtr& scope,
                                   const std::string& prefabPath) {
    const JsonDocument& document = *scope->document;
    if (!overrides.is_object()) {
        AddError(document, overrides, &root,
                 "\"overrides\" maps \"Path:Type\" to fields, found " + detail::DescribeJson(overrides));
        return;
    }
    for (auto member = overrides.begin(); member != overrides.end(); ++member) {
        const std::string& key = member.key();
        const Json& value = member.value();
        // Splits at the last colon. "Arm/Hand:Light" means the Light on Arm/Hand, ":Light" means
        // the one on the root, and "Arm/Hand" without a colon means the object's own properties.
        // In the last case substr with npos yields the whole key as the path.
        const size_t colon = key.rfind(':');
        const std::string path = key.substr(0, colon);
        GameObject* target = &root;
        if (!path.empty()) {
            Transform* found = root.transform().Find(path);
            if (found == nullptr) {
                AddError(document, value, &root,
                         "override '" + key + "': prefab '" + prefabPath + "' has no object '" + path + "'");
                continue;
            }
            target = &found->gameObject();
        }
        if (!value.is_object()) {
            AddError(document, value, target,
                     "override '" + key + "' must be an object, found " + detail::DescribeJson(value));
            continue;
        }
        if (colon == std::string::npos) {
            ApplyProperties(*target, value, scope, Keys::kOverride);
            continue;
        }
        const std::string typeName = key.substr(colon + 1);
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        if (type == nullptr) {
            AddError(document, value, target, "override '" + key + "': unknown type '" + typeName + "'");
            continue;
        }
        const Component* component = FirstComponentOf(*target, *type);
        if (component == nullptr) {
            AddError(document, value, target, "override '" + key + "': the object has no " + typeName);
            continue;
        }
        // Outside a component list "type" has no special meaning and is looked up like other
        // fields, hence the false.
        ReadFields(*const_cast<Component*>(component), value, scope, false);
    }
}

void ObjectBuilder::ApplyProperties(GameObject& object, const Json& description, const ScopePtr& scope,
                                    Keys keys) {
    const JsonDocument& document = *scope->document;
    // The set of keys depends on where the description stands. An override may not add components
    // or children, and "prefab" and "overrides" belong to instances only.
    const auto allowed = [keys](std::string_view key) {
        if (key == "name"sv || key == "tag"sv || key == "layer"sv || key == "active"sv ||
            key == "transform"sv) {
            return true;
        }
        switch (keys) {
            case Keys::kObject:
                return key == "components"sv || key == "children"sv;
            case Keys::kInstance:
                return key == "components"sv || key == "children"sv || key == "prefab"sv ||
                       key == "overrides"sv;
            case Keys::kOverride:
                return false;
        }
        return false;
    };
    // A wrong value is reported and the loop goes on, so one load shows all the mistakes of an
    // object. Allowed keys without a branch here, such as "components", are handled by the caller.
    for (auto member = description.begin(); member != description.end(); ++member) {
        const std::string& key = member.key();
        const Json& value = member.value();
        if (!allowed(key)) {
            AddError(document, value, &object, "unknown key '" + key + "' in an object description");
        } else if (key == "name"sv) {
            if (value.is_string()) {
                object.SetName(value.get<std::string>());
            } else {
                AddError(document, value, &object,
                         "\"name\" must be a string, found " + detail::DescribeJson(value));
            }
        } else if (key == "tag"sv) {
            if (!value.is_string()) {
                AddError(document, value, &object,
                         "\"tag\" must be a string, found " + detail::DescribeJson(value));
            } else if (!Layers().HasTag(value.get<std::string>())) {
                AddError(document, value, &object,
                         "unknown tag '" + value.get<std::string>() + "' (tags are declared in layers.json)");
            } else {
                object.SetTag(value.get<std::string>());
            }
        } else if (key == "layer"sv) {
            int layer = -1;
            // The range is tested on the wide type before narrowing: 4294967296 cast straight to
            // int would usually become 0 and pass as a valid layer.
            if (value.is_number_integer() && value.get<long long>() >= 0 &&
                value.get<long long>() < LayerTable::kLayerCount) {
                layer = static_cast<int>(value.get<long long>());
            } else if (value.is_string()) {
                layer = Layers().NameToLayer(value.get<std::string>());
            }
            if (layer < 0) {
                AddError(
                    document, value, &object,
                    "unknown layer " + detail::DescribeJson(value) + " (a name from layers.json, or 0..31)");
            } else {
                object.SetLayer(layer);
            }
        } else if (key == "active"sv) {
            if (value.is_boolean()) {
                object.SetActive(value.get<bool>());
            } else {
                AddError(document, value, &object,
                         "\"active\" must be true or false, found " + detail::DescribeJson(value));
            }
        } else if (key == "transform"sv) {
            ApplyTransform(object, value, scope);
        }
    }
}

// Sets only the parts that are present, so an override giving just "position" keeps the prefab's
// rotation and scale. The values are local to the parent, and rotation is given as Euler angles.
void ObjectBuilder::ApplyTransform(GameObject& object, const Json& transform, const ScopePtr& scope) {
    const JsonDocument& document = *scope->document;
    if (!transform.is_object()) {
        AddError(document, transform, &object,
                 "\"transform\" is { \"position\", \"rotation\", \"scale\" }, found " +
                     detail::DescribeJson(transform));
        return;
    }
    for (auto member = transform.begin(); member != transform.end(); ++member) {
        const std::string& key = member.key();
        if (key != "position"sv && key != "rotation"sv && key != "scale"sv) {
            AddError(document, member.value(), &object, "unknown key '" + key + "' in a transform");
            continue;
        }
        Vec3 value{0.0f};
        std::string reason;
        // Reads into a temporary, so a value that fails leaves the transform as it was.
        if (!FieldCodec<Vec3>::Read(member.value(), value, *this, reason)) {
            AddError(document, member.value(), &object, "transform " + key + ": " + reason);
            continue;
        }
        if (key == "position"sv) {
            object.transform().SetLocalPosition(value);
        } else if (key == "rotation"sv) {
            object.transform().SetLocalEulerAngles(value);
        } else {
            object.transform().SetLocalScale(value);
        }
    }
}

// Entries are added in list order. A bad entry is reported and skipped, and the remaining ones are
// still added.
void ObjectBuilder::AddComponents(GameObject& object, const Json& list, const ScopePtr& scope) {
    const JsonDocument& document = *scope->document;
    if (!list.is_array()) {
        AddError(document, list, &object, "\"components\" is a list, found " + detail::DescribeJson(list));
        return;
    }
    for (const Json& entry : list) {
        const auto typeName = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || typeName == entry.end() || !typeName->is_string()) {
            AddError(document, entry, &object, "a component is { \"type\": \"Name\", fields... }");
            continue;
        }
        const std::string name = typeName->get<std::string>();
        const TypeInfo* type = TypeRegistry::Get().Find(name);
        if (type == nullptr) {
            AddError(document, *typeName, &object, "unknown type '" + name + "'");
            continue;
        }
        // A registered type may be something other than a component, or have no factory to make
        // it, so being found by name is not enough.
        if (!type->isComponent || !type->factory) {
            AddError(document, *typeName, &object,
                     "type '" + name + "' is not a component that can be added");
            continue;
        }
        Component* component = object.AddComponent(*type);
        if (component == nullptr) {
            AddError(document, *typeName, &object, "type '" + name + "' could not be made");
            continue;
        }
        // Recorded before the fields are read, so UnsetRequiredFields also sees components whose
        // fields failed. Components inside prefabs pass through here too.
        componentSites_.push_back({Ref<Component>(component), scope->document, &*typeName});
        ReadFields(*component, entry, scope, true);
    }
}

// Reference fields get their values during Resolve, so calling this earlier would report ones that
// are merely still queued. It returns its own list and does not touch errors_.
std::vector<LoadError> ObjectBuilder::UnsetRequiredFields() const {
    std::vector<LoadError> unset;
    for (const ComponentSite& site : componentSites_) {
        const Component* component = site.component.get();
        // A component destroyed after it was built has nothing left to check.
        if (component == nullptr || component->typeInfo() == nullptr) {
            continue;
        }
        const Component* target = component;
        // Walks up the base types, because each level lists only its own fields and a required one
        // may be inherited.
        for (const TypeInfo* level = component->typeInfo(); level != nullptr; level = level->base()) {
            for (const FieldInfo& field : level->fields) {
                // A required field without an isSet function cannot be checked and is passed over.
                if (field.required && field.isSet && !field.isSet(target)) {
                    // An unset field may not appear in the file at all, so the error points to the
                    // line of the component's type name.
                    unset.push_back({site.document->file(), site.document->LineOf(*site.typeName),
                                     ObjectPath(component->gameObject()),
                                     "required field '" + field.name + "' of " + component->typeInfo()->name +
                                         " is not set"});
                }
            }
        }
    }
    return unset;
}

void ObjectBuilder::ReadFields(Component& component, const Json& description, const ScopePtr& scope,
                               bool inList) {
    const JsonDocument& document = *scope->document;
    GameObject& object = component.gameObject();
    const TypeInfo& type = *component.typeInfo();
    for (auto member = description.begin(); member != description.end(); ++member) {
        const std::string& key = member.key();
        const Json& value = member.value();
        if (inList && key == "type"sv) {
            continue;
        }
        // Tested before the field lookup, so "enabled" means the flag of a Behaviour even if a
        // type registers a field of that name.
        if (key == "enabled"sv) {
            auto* behaviour = dynamic_cast<Behaviour*>(&component);
            if (behaviour == nullptr) {
                AddError(document, value, &object, "a " + type.name + " has no \"enabled\" flag");
            } else if (!value.is_boolean()) {
                AddError(document, value, &object,
                         "\"enabled\" must be true or false, found " + detail::DescribeJson(value));
            } else {
                behaviour->SetEnabled(value.get<bool>());
            }
            continue;
        }
        const FieldInfo* field = type.FindField(key);
        if (field == nullptr) {
            AddError(document, value, &object, "unknown field '" + key + "' on " + type.name);
            continue;
        }
        // Noted before the read, so an override that fails still cancels the prefab's references
        // to that field.
        if (overrideReads_ != nullptr) {
            overrideReads_->emplace_back(&component, key);
        }
        // Lives only for this one read. ResolveLater copies it through site_, which is cleared
        // right after so that no pointer to this local remains.
        const FieldSite site{scope, &value, Ref<GameObject>(&object), &component, key};
        site_ = &site;
        std::string reason;
        // The reader takes an untyped pointer; it is given the address of the Component base, the
        // same one isSet receives in UnsetRequiredFields.
        const bool read = field->read(static_cast<Component*>(&component), value, *this, reason);
        site_ = nullptr;
        if (!read) {
            AddError(document, value, &object, "field '" + key + "' of " + type.name + ": " + reason);
        }
    }
}

// ----------------------------------------------------------------------------------------------
// LoadContext

void ObjectBuilder::ResolveLater(const Json& reference,
                                 std::function<bool(Object* target, std::string& error)> assign) {
    if (site_ == nullptr) {
        return;  // only field readers queue references, and only while a field is read
    }
    Pending pending;
    pending.reference = reference;
    pending.assign = std::move(assign);
    // Copied whole, because the site is a local of the function now reading the field and will be
    // gone when Resolve runs.
    pending.site = *site_;
    // Serves only to look up a line. If the reader passed a temporary, the address is not in the
    // document and ResolveOne falls back to the field's value.
    pending.where = &reference;
    pending_.push_back(std::move(pending));
}

// Reads a record nested in a field; `value` must be an object, since its member keys are used. It
// stops at the first error and returns text, which the caller wraps, giving "field 'a': field 'b':
// ...". Members read before the error keep their new values. site_ still describes the outer
// field, so references inside belong to that field.
bool ObjectBuilder::ReadRecord(const TypeInfo& type, const Json& value, void* target, std::string& error) {
    for (auto member = value.begin(); member != value.end(); ++member) {
        const FieldInfo* field = type.FindField(member.key());
        if (field == nullptr) {
            error = "unknown field '" + member.key() + "' on " + type.name;
            return false;
        }
        std::string reason;
        if (!field->read(target, member.value(), *this, reason)) {
            error = "field '" + member.key() + "': " + reason;
            return false;
        }
    }
    return true;
}

GameObject* ObjectBuilder::FindObject(const Scope& scope, const std::string& path) const {
    // Inside a prefab the root's own name is left out: with root "Level", its child is "Door_5"
    // and the empty path is the root itself. In a scene the same child is "Level/Door_5".
    if (scope.prefab) {
        GameObject* root = scope.root.get();
        if (root == nullptr) {
            return nullptr;
        }
        Transform* found = path.empty() ? &root->transform() : root->transform().Find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    if (path.empty()) {
        return nullptr;
    }
    const size_t slash = path.find('/');
    const std::string_view head = std::string_view(path).substr(0, slash);
    // Only objects made by this builder are searched. Several roots may share a name, so the
    // search goes on until one of them also has the rest of the path.
    for (const Ref<GameObject>& root : roots_) {
        if (!root || root->name() != head) {
            continue;
        }
        Transform* found =
            slash == std::string::npos ? &root->transform() : root->transform().Find(path.substr(slash + 1));
        if (found != nullptr) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

bool ObjectBuilder::FindTarget(const Scope& scope, const std::string& reference, Object*& target,
                               std::string& why) const {
    // Drops the leading '@' and splits at the last colon, as override keys are split:
    // "@Level/Door_5:Light" gives the path "Level/Door_5" and the type "Light".
    const std::string body = reference.substr(1);
    const size_t colon = body.rfind(':');
    const std::string path = body.substr(0, colon);
    GameObject* object = nullptr;
    // The cache is keyed by path without the type, so references to different components of one
    // object share an entry. Misses are stored as null too and are not searched for again.
    if (const auto known = scope.found.find(path); known != scope.found.end()) {
        object = known->second.get();
    } else {
        object = FindObject(scope, path);
        scope.found.emplace(path, Ref<GameObject>(object));
    }
    if (object == nullptr) {
        why = "unresolved reference '" + reference + "': no object at that path" +
              (scope.prefab ? " (inside a prefab, paths start at its root)" : "");
        return false;
    }
    // Without a type the reference means the game object itself.
    if (colon == std::string::npos) {
        target = object;
        return true;
    }
    const std::string typeName = body.substr(colon + 1);
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (type == nullptr) {
        why = "unresolved reference '" + reference + "': unknown type '" + typeName + "'";
        return false;
    }
    const Component* component = FirstComponentOf(*object, *type);
    if (component == nullptr) {
        why = "unresolved reference '" + reference + "': the object has no " + typeName;
        return false;
    }
    target = const_cast<Component*>(component);
    return true;
}

void ObjectBuilder::ResolveOne(Pending& pending) {
    // Copied: resolving may queue further references, and the queue may grow meanwhile.
    const FieldSite site = pending.site;
    // Set again during resolving, so a reference queued by `assign` is recorded under the same
    // field.
    site_ = &site;
    Object* target = nullptr;
    std::string why;
    bool resolved = true;
    // A null reference is valid: the target stays null and `assign` still runs with it, so the
    // field can take the empty value.
    if (!pending.reference.is_null()) {
        // rfind with position 0 can match only at the start, so this tests that the string begins
        // with '@'.
        if (!pending.reference.is_string() || pending.reference.get<std::string>().rfind('@', 0) != 0) {
            why = "expected a reference \"@path\" or null, found " + detail::DescribeJson(pending.reference);
            resolved = false;
        } else {
            resolved = FindTarget(*site.scope, pending.reference.get<std::string>(), target, why);
        }
    }
    if (resolved) {
        std::string reason;
        // Finding the object is not enough: `assign` may still refuse it and gives its own reason.
        if (!pending.assign(target, reason)) {
            why = reason;
            resolved = false;
        }
    }
    site_ = nullptr;
    if (resolved) {
        return;
    }
    const JsonDocument& document = *site.scope->document;
    int line = document.LineOf(*pending.where);
    // 0 means the reference is not a value of this document, so the line of the whole field is
    // used.
    if (line == 0 && site.value != nullptr) {
        line = document.LineOf(*site.value);
    }
    // The object may have been destroyed while the reference waited; the error is then reported
    // without a path.
    const GameObject* object = site.object.get();
    AddError({document.file(), line, object != nullptr ? ObjectPath(*object) : "",
              "field '" + site.field + "': " + why});
}

// ----------------------------------------------------------------------------------------------
// Errors

void ObjectBuilder::AddError(const JsonDocument& document, const Json& where, const GameObject* object,
                             std::string message) {
    AddError({document.file(), document.LineOf(where), object != nullptr ? ObjectPath(*object) : "",
              std::move(message)});
}

void ObjectBuilder::AddError(LoadError error) {
    // Once the load is aborted nothing more is added, so the message that explains the abort stays
    // last.
    if (aborted_) {
        return;
    }
    // Compares the complete text, so the same message at another line or object remains a separate
    // error. The error limit also bounds the cost of this search.
    const std::string text = error.ToString();
    for (const LoadError& earlier : errors_) {
        if (earlier.ToString() == text) {
            return;  // a broken prefab used many times is one error
        }
    }
    if (static_cast<int>(errors_.size()) >= kMaximumErrors) {
        errors_.push_back({error.file, 0, "", "too many errors; giving up on the rest"});
        Abort();
        return;
    }
    errors_.push_back(std::move(error));
}

// Empties the stack and moves the cursor past every queued reference. The flag is still needed,
// because the object being built at this moment may push more work before it returns; Build and
// Resolve test it and report that they are finished.
void ObjectBuilder::Abort() {
    aborted_ = true;
    work_.clear();
    resolved_ = pending_.size();
}

}  // namespace tollip
