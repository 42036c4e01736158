#pragma once
// Scenes from content files, by build index.
//
// content/build.json lists the scene files in build order:
//
//   { "scenes": ["scenes/Splash.json", "scenes/Home.json"] }
//
// A scene file lists its root objects (see ObjectBuilder.h for an object's description):
//
//   { "objects": [ { "name": "Level", "children": [ ... ] } ] }
//
// Loading a scene file is a job of bounded steps: read and parse, build the objects a share at a
// time, then resolve references a share at a time, so an asynchronous load reports its progress
// honestly across frames.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/SceneSource.h"

namespace tollip {

class ObjectBuilder;
class JsonDocument;
class World;

class ContentSceneSource final : public SceneSource {
  public:
    // Reads build.json from the content folder; null, with every error, when it is missing or
    // malformed or names a path outside the folder.
    static std::unique_ptr<ContentSceneSource> Open(std::vector<LoadError>& errors);

    explicit ContentSceneSource(std::vector<std::string> scenePaths) : scenePaths_(std::move(scenePaths)) {}

    int sceneCount() const override { return static_cast<int>(scenePaths_.size()); }
    // The file's name without folder and extension ("Home" for scenes/Home.json).
    std::string sceneName(int buildIndex) const override;
    // The scene's file, relative to the content folder; empty outside the build list.
    std::string scenePath(int buildIndex) const;
    std::unique_ptr<SceneLoadJob> BeginLoad(int buildIndex, Scene& into) override;

  private:
    std::vector<std::string> scenePaths_;
};

class SceneFileJob final : public SceneLoadJob {
  public:
    SceneFileJob(World& world, std::string path, Scene& into);
    ~SceneFileJob() override;

    float Step() override;
    bool failed() const override { return failed_; }
    const std::string& error() const override { return error_; }
    const std::vector<LoadError>& errors() const { return errors_; }
    // Required fields left unset by the scene's objects (ObjectBuilder::UnsetRequiredFields).
    std::vector<LoadError> UnsetRequiredFields() const;

    // Shares of work per step: enough that a synchronous load loses nothing to stepping, small
    // enough that a frame of an asynchronous load stays short.
    static constexpr int kObjectsPerStep = 500;
    static constexpr int kReferencesPerStep = 4000;

  private:
    enum class Phase { kRead, kBuild, kResolve, kDone };
    void Read();
    void Finish();
    void Fail(std::vector<LoadError> errors);

    World& world_;
    std::string path_;
    Scene& scene_;
    Phase phase_ = Phase::kRead;
    std::shared_ptr<const JsonDocument> document_;
    std::unique_ptr<ObjectBuilder> builder_;
    float progress_ = 0.0f;
    bool failed_ = false;
    std::string error_;
    std::vector<LoadError> errors_;
};

}  // namespace tollip
