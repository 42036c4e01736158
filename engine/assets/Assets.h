#pragma once
// The content folder and what is read from it by path. The folder is chosen here and only here,
// once per run (the program from --content, a tool from its argument, a test for its fixture);
// every module that reads authored files resolves its paths through it.
//
//   Assets::SetContentRoot("content");                        // once, at start-up
//   auto popup = Assets::LoadPrefab("Popup/PopupSetting");     // content/resources/Popup/PopupSetting.json
//   GameObject* shown = Assets::Instantiate(*popup, &canvas->transform());
//
// Every path content names is relative to the content folder and must stay inside it. Prefabs are
// read once and kept until the content folder changes. Instantiating builds the objects inside a
// construction scope: every reference is resolved before the first Awake runs.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/assets/Prefab.h"

namespace tollip {

class GameObject;
class Transform;

class Assets {
  public:
    // Chooses the content folder and reads its layers.json (if it has one); everything read from
    // a folder before (here and in every ContentCache) is forgotten, so files changed since are
    // read afresh. False, with the reason, when the folder does not exist or its layers file is
    // malformed; the previous folder then stays.
    static bool SetContentRoot(const std::filesystem::path& root, std::string* error = nullptr);
    static const std::filesystem::path& ContentRoot();
    // How many times a content folder has been chosen; caches of things read from the folder
    // start afresh when it changes (ContentCache).
    static int contentFolderCount();
    // `relative` under the content folder ("materials/Red.json" -> "<content>/materials/Red.json").
    // Empty, with the reason logged, when no folder is chosen or the path would leave it.
    static std::string ResolvePath(std::string_view relative);

    // A resource by path, as "Popup/PopupSetting" for content/resources/Popup/PopupSetting.json.
    // Null, with the error logged (and given, when asked), when it cannot be read.
    static std::shared_ptr<const Prefab> LoadPrefab(std::string_view resourcePath,
                                                    std::string* error = nullptr);
    // A prefab by its file path relative to the content folder, as "prefabs/Door.json".
    static std::shared_ptr<const Prefab> LoadPrefabFile(std::string_view contentPath, LoadError& error);

    // A new instance of a prefab under `parent` (at the root of the active scene without one).
    // Null, with every error logged, when its content is wrong; nothing is left behind then.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                                   std::string* error = nullptr);

    // Objects from JSON text that is an object description, a list of them, or a scene file's
    // { "objects": [...] }. `sourceName` names the text in errors. Empty on error, with nothing
    // left behind.
    static std::vector<GameObject*> InstantiateText(std::string_view text, std::string_view sourceName,
                                                    Transform* parent = nullptr,
                                                    std::string* error = nullptr);

    // A parsed JSON file of the content folder. Scene and prefab files are parsed once and kept
    // until the content folder changes: the game reloads its scenes on every attempt, and freeing
    // a large parsed file costs as much as parsing it.
    static std::shared_ptr<const JsonDocument> LoadDocument(std::string_view contentPath, LoadError& error);

    // A whole file of the content folder.
    static bool ReadFile(std::string_view contentPath, std::string& text, std::string& error);
};

}  // namespace tollip
