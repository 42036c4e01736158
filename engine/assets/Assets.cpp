/*
 * Keeps one process-wide record of the chosen content folder and the documents and prefabs read
 * from it, and turns prefabs or JSON text into live objects. A resource path leads to a prefab
 * file and that to a parsed document, the last two cached under a normalised path once they load.
 * Instantiating opens a construction scope on the current world, queues descriptions on an
 * ObjectBuilder and passes both to BuildNow, which closes the scope on success and on failure
 * alike. The shared record is used without a lock, so calls must not overlap between threads.
 */
#include "engine/assets/Assets.h"

#include <unordered_map>

#include "engine/assets/ContentPath.h"
#include "engine/assets/Layers.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tollip {
namespace {

struct AssetState {
    std::filesystem::path root;
    // Starts at 0 and only grows, while a ContentCache starts at -1, so the first use of a cache
    // always counts as a change of folder.
    int folderCount = 0;
    std::unordered_map<std::string, std::shared_ptr<const JsonDocument>> documents;
    std::unordered_map<std::string, std::shared_ptr<const Prefab>> prefabs;
};

// Works on the text of the path alone, without touching the disk: "scenes/../prefabs/Door.json"
// and "prefabs/Door.json" share the key "prefabs/Door.json", but spellings that differ in case
// stay separate entries.
std::string CacheKey(std::string_view contentPath) {
    return std::filesystem::path(contentPath).lexically_normal().generic_string();
}

// Created on the first call, so it is ready even for a caller that runs during static
// initialisation.
AssetState& State() {
    static AssetState state;
    return state;
}

// Builds everything at once inside a construction scope; on any error destroys what was built.
std::vector<GameObject*> BuildNow(ObjectBuilder& builder, World& world, std::string* error) {
    // Repeats until Build reports that it is done, so content too large for one call takes more
    // rounds instead of being cut short. Resolving waits for this loop to end, since a reference
    // may name an object that is built later.
    while (!builder.Build(1 << 20)) {
    }
    while (!builder.Resolve(1 << 20)) {
    }
    if (builder.failed()) {
        const std::string message = JoinErrors(builder.errors());
        Log::Error(message);
        if (error != nullptr) {
            *error = message;
        }
        builder.DestroyBuilt();
        // The caller opened the scope, so it has to be closed here too; it gets no roots because
        // the partial objects are already gone.
        world.EndConstruction({});
        return {};
    }
    std::vector<GameObject*> roots = builder.roots();
    world.EndConstruction(roots);
    // Awake may have destroyed some of them at once.
    std::erase_if(roots, [](const GameObject* root) { return !root->IsAlive(); });
    return roots;
}

}  // namespace

bool Assets::SetContentRoot(const std::filesystem::path& root, std::string* error) {
    std::error_code failure;
    if (!std::filesystem::is_directory(root, failure)) {
        if (error != nullptr) {
            *error = "content folder '" + root.string() + "' does not exist";
        }
        return false;
    }
    // Layers are parsed into a local table, and the shared state is touched only after every check
    // has passed. That is what keeps the previous folder intact on failure. Without a layers.json
    // the default table is installed.
    LayerTable layers;
    std::string text;
    std::string readError;
    if (ReadContentFile(root, "layers.json", text, readError)) {
        std::vector<LoadError> errors;
        if (!LayerTable::Parse("layers.json", std::move(text), layers, errors)) {
            if (error != nullptr) {
                *error = JoinErrors(errors);
            }
            return false;
        }
    }
    AssetState& state = State();
    state.root = std::filesystem::weakly_canonical(root, failure);
    // The new count makes each ContentCache drop its entries at its next use; the two maps here
    // are cleared directly. Documents and prefabs already handed out stay valid, because their
    // holders share ownership.
    ++state.folderCount;
    state.documents.clear();
    state.prefabs.clear();
    SetLayers(std::move(layers));
    return true;
}

const std::filesystem::path& Assets::ContentRoot() {
    return State().root;
}

int Assets::contentFolderCount() {
    return State().folderCount;
}

std::string Assets::ResolvePath(std::string_view relative) {
    const AssetState& state = State();
    // Names come from authored content; one that leaves the content folder resolves to nothing,
    // so no file outside it is ever opened.
    std::filesystem::path resolved;
    std::string error;
    if (!ResolveContentPath(state.root, relative, resolved, error)) {
        Log::Error(error);
        return {};
    }
    return resolved.string();
}

bool Assets::ReadFile(std::string_view contentPath, std::string& text, std::string& error) {
    return ReadContentFile(State().root, contentPath, text, error);
}

std::shared_ptr<const JsonDocument> Assets::LoadDocument(std::string_view contentPath, LoadError& error) {
    AssetState& state = State();
    const std::string key = CacheKey(contentPath);
    if (const auto cached = state.documents.find(key); cached != state.documents.end()) {
        return cached->second;
    }
    std::string text;
    std::string reason;
    if (!ReadContentFile(state.root, contentPath, text, reason)) {
        error = {key, 0, "", reason};
        return nullptr;
    }
    auto document = JsonDocument::Parse(key, std::move(text), error);
    // Only a successful parse is stored, so a file that failed is read again on the next request
    // and can load once it has been corrected. On a cache hit `error` is left as the caller passed
    // it.
    if (document) {
        state.documents.emplace(key, document);
    }
    return document;
}

std::shared_ptr<const Prefab> Assets::LoadPrefabFile(std::string_view contentPath, LoadError& error) {
    AssetState& state = State();
    const std::string key = CacheKey(contentPath);
    if (const auto cached = state.prefabs.find(key); cached != state.prefabs.end()) {
        return cached->second;
    }
    const auto document = LoadDocument(contentPath, error);
    if (!document) {
        return nullptr;
    }
    // The document stays cached even when its root is, say, an array; only the prefab is refused,
    // and the same error comes back on each request.
    if (!document->root().is_object()) {
        error = {key, 1, "", "a prefab file holds one object description"};
        return nullptr;
    }
    auto prefab = std::make_shared<const Prefab>(document);
    state.prefabs.emplace(key, prefab);
    return prefab;
}

// Logs the failure itself, unlike LoadPrefabFile, which only hands the error to its caller.
std::shared_ptr<const Prefab> Assets::LoadPrefab(std::string_view resourcePath, std::string* error) {
    LoadError failure;
    auto prefab = LoadPrefabFile("resources/" + std::string(resourcePath) + ".json", failure);
    if (!prefab) {
        const std::string message = failure.ToString();
        Log::Error(message);
        if (error != nullptr) {
            *error = message;
        }
    }
    return prefab;
}

GameObject* Assets::Instantiate(const Prefab& prefab, Transform* parent, std::string* error) {
    World& world = World::current();
    world.BeginConstruction();
    ObjectBuilder builder(world, nullptr, parent);
    builder.QueuePrefab(prefab);
    const std::vector<GameObject*> roots = BuildNow(builder, world, error);
    // Also null when the root was destroyed during its own Awake, since BuildNow drops dead roots;
    // `error` is not written in that case.
    return roots.empty() ? nullptr : roots.front();
}

std::vector<GameObject*> Assets::InstantiateText(std::string_view text, std::string_view sourceName,
                                                 Transform* parent, std::string* error) {
    LoadError failure;
    // Parsing comes before BeginConstruction, so a syntax error can return without a scope to
    // close.
    const auto document = JsonDocument::Parse(std::string(sourceName), std::string(text), failure);
    if (!document) {
        const std::string message = failure.ToString();
        Log::Error(message);
        if (error != nullptr) {
            *error = message;
        }
        return {};
    }
    World& world = World::current();
    world.BeginConstruction();
    ObjectBuilder builder(world, nullptr, parent);
    const nlohmann::json& root = document->root();
    // An array of two descriptions queues two objects, and so does { "objects": [a, b] }. The key
    // is tested before the single-object case, so a lone description with a top-level "objects"
    // key is read as a scene.
    if (root.is_array()) {
        builder.QueueObjects(document, root);
    } else if (root.is_object() && root.contains("objects")) {
        builder.QueueObjects(document, root["objects"]);
    } else {
        builder.QueueObject(document, root);
    }
    return BuildNow(builder, world, error);
}

}  // namespace tollip
