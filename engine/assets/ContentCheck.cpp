/*
 * Builds every scene and prefab file in turn, gathers the errors and destroys the objects again.
 * CheckContent takes the build list first, then the build settings, the scenes and the prefabs,
 * appending to one report, so a broken file does not keep later ones from being checked. Each file
 * gets a Scene that is local to its check and has to be emptied before that function returns.
 */
#include "engine/assets/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/BuildSettings.h"

namespace tollip {
namespace {

// The game starts on build index 0 (the splash) and moves on to index 1.
constexpr int kMinimumBuildScenes = 2;

// A scene of the checker's own: the world never activates it, so what is built there sleeps.
void DestroyAll(World& world, const Scene& scene) {
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    // Handles are made for all roots before the first is destroyed, so each one is looked up
    // afresh and not through a pointer that an earlier destruction may have left dangling.
    std::vector<Ref<GameObject>> handles(roots.begin(), roots.end());
    for (const Ref<GameObject>& root : handles) {
        world.DestroyImmediate(root.get());
    }
}

// Every .json file below `folder` of the content root, as content paths, sorted.
std::vector<std::string> JsonFilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    const std::filesystem::path root = Assets::ContentRoot();
    std::error_code failure;
    // A content folder need not have every subfolder; a missing one gives an empty list, not an
    // error.
    if (!std::filesystem::is_directory(root / folder, failure)) {
        return files;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, failure);
         !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure)) {
        if (it->path().extension() == ".json" && !it->is_directory(failure)) {
            files.push_back(std::filesystem::relative(it->path(), root, failure).generic_string());
        }
    }
    // Directory iteration has no specified order, so sorting keeps the order of the report the
    // same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<LoadError> CheckSceneFile(World& world, const std::string& contentPath) {
    Scene scene("check", -1);
    SceneFileJob job(world, contentPath, scene);
    float progress = 0.0f;
    // Progress of 1 means finished; the failed() test ends the loop for a job that stops short of
    // that.
    while (progress < 1.0f && !job.failed()) {
        progress = job.Step();
    }
    std::vector<LoadError> errors = job.errors();
    // Asked only of a file without errors, since after a failed build or resolve a field may be
    // unset merely because of that failure.
    if (errors.empty()) {
        errors = job.UnsetRequiredFields();
    }
    // Has to happen while `scene` still exists; `errors` is a copy, so it outlives the objects and
    // the job.
    DestroyAll(world, scene);
    return errors;
}

std::vector<LoadError> CheckPrefabFile(World& world, const std::string& contentPath) {
    LoadError failure;
    const std::shared_ptr<const Prefab> prefab = Assets::LoadPrefabFile(contentPath, failure);
    if (!prefab) {
        return {failure};
    }
    Scene scene("check", -1);
    // Naming the scene here puts the objects in the check scene, where Assets::Instantiate passes
    // null and gets the active one.
    ObjectBuilder builder(world, &scene, nullptr);
    builder.QueuePrefab(*prefab);
    while (!builder.Build(1 << 20)) {
    }
    while (!builder.Resolve(1 << 20)) {
    }
    std::vector<LoadError> errors = builder.errors();
    // A mechanism prefab leaves to its placements what they wire; a resource is used as it stands.
    if (errors.empty() && contentPath.starts_with("resources/")) {
        errors = builder.UnsetRequiredFields();
    }
    DestroyAll(world, scene);
    return errors;
}

ContentReport CheckContent(World& world) {
    ContentReport report;
    std::vector<LoadError> buildErrors;
    const std::unique_ptr<ContentSceneSource> source = ContentSceneSource::Open(buildErrors);
    report.errors = buildErrors;
    // When the build list could not be opened there is no count to test, and the errors from Open
    // stand alone.
    if (source != nullptr && source->sceneCount() < kMinimumBuildScenes) {
        report.errors.push_back({"build.json", 1, "",
                                 "the build list names " + std::to_string(source->sceneCount()) +
                                     " scenes; the game needs a splash scene and the scene it leads to"});
    }
    const std::vector<LoadError> settingsErrors = BuildSettings::CheckFile();
    report.errors.insert(report.errors.end(), settingsErrors.begin(), settingsErrors.end());

    // A set, so a scene that is both in the build list and under scenes/ is checked once. Listed
    // paths are normalised to match the names found on disk: "scenes/./Intro.json" becomes
    // "scenes/Intro.json". A listed scene outside that folder is checked too.
    std::set<std::string> scenes;
    if (source != nullptr) {
        for (int index = 0; index < source->sceneCount(); ++index) {
            scenes.insert(
                std::filesystem::path(source->scenePath(index)).lexically_normal().generic_string());
        }
    }
    for (const std::string& file : JsonFilesUnder("scenes")) {
        scenes.insert(file);
    }
    for (const std::string& scene : scenes) {
        const std::vector<LoadError> errors = CheckSceneFile(world, scene);
        report.errors.insert(report.errors.end(), errors.begin(), errors.end());
        // Counts files checked, including those with errors.
        report.scenes += 1;
    }
    std::vector<std::string> prefabs = JsonFilesUnder("prefabs");
    const std::vector<std::string> resources = JsonFilesUnder("resources");
    // The two folders do not overlap, so joining the lists cannot repeat a file. The paths keep
    // their "resources/" prefix, which CheckPrefabFile uses to decide whether required fields must
    // be set.
    prefabs.insert(prefabs.end(), resources.begin(), resources.end());
    for (const std::string& prefab : prefabs) {
        const std::vector<LoadError> errors = CheckPrefabFile(world, prefab);
        report.errors.insert(report.errors.end(), errors.begin(), errors.end());
        report.prefabs += 1;
    }
    return report;
}

}  // namespace tollip
