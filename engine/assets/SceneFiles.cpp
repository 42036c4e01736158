/*
 * Turns the build list into scene paths addressed by index, and loads a chosen scene as a job that
 * its caller advances one step at a time. The whole list is checked when it is opened, while a
 * scene file is read in its job's first step. That step queues the file's objects with an
 * ObjectBuilder; later steps build them, and references are resolved only once building is
 * complete. An unreadable or misshapen file ends the job at once, but other errors are gathered
 * and reported together at the end.
 */
#include "engine/assets/SceneFiles.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/World.h"

namespace tollip {

std::unique_ptr<ContentSceneSource> ContentSceneSource::Open(std::vector<LoadError>& errors) {
    const std::string file = "build.json";
    std::string text;
    std::string reason;
    if (!Assets::ReadFile(file, text, reason)) {
        errors.push_back({file, 0, "", reason});
        return nullptr;
    }
    LoadError failure;
    const auto document = JsonDocument::Parse(file, std::move(text), failure);
    if (!document) {
        errors.push_back(failure);
        return nullptr;
    }
    const nlohmann::json& root = document->root();
    const auto scenes = root.is_object() ? root.find("scenes") : root.end();
    if (!root.is_object() || scenes == root.end() || !scenes->is_array()) {
        errors.push_back({file, 1, "", "the build list is { \"scenes\": [\"scenes/Splash.json\", ...] }"});
        return nullptr;
    }
    // The caller's vector may already hold errors, so success is judged by whether this list added
    // any. Every entry is checked before giving up, so one attempt reports several bad entries.
    const size_t errorsBefore = errors.size();
    std::vector<std::string> paths;
    for (const nlohmann::json& entry : *scenes) {
        std::filesystem::path resolved;
        if (!entry.is_string()) {
            AddLoadError(errors, errorsBefore,
                         {file, document->LineOf(entry), "", "a scene is named by its file path"});
        } else if (!ResolveContentPath(Assets::ContentRoot(), entry.get<std::string>(), resolved, reason)) {
            AddLoadError(errors, errorsBefore, {file, document->LineOf(entry), "", reason});
        } else {
            paths.push_back(entry.get<std::string>());
        }
    }
    if (errors.size() != errorsBefore) {
        return nullptr;
    }
    return std::make_unique<ContentSceneSource>(std::move(paths));
}

std::string ContentSceneSource::scenePath(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        return {};
    }
    return scenePaths_[static_cast<size_t>(buildIndex)];
}

std::string ContentSceneSource::sceneName(int buildIndex) const {
    const std::string path = scenePath(buildIndex);
    return path.empty() ? std::string() : std::filesystem::path(path).stem().string();
}

std::unique_ptr<SceneLoadJob> ContentSceneSource::BeginLoad(int buildIndex, Scene& into) {
    return std::make_unique<SceneFileJob>(World::current(), scenePath(buildIndex), into);
}

SceneFileJob::SceneFileJob(World& world, std::string path, Scene& into)
    : world_(world), path_(std::move(path)), scene_(into) {}

// Defined here because the header only forward-declares ObjectBuilder, and the unique_ptr needs
// the complete type to delete it.
SceneFileJob::~SceneFileJob() = default;

// Does one share of the current phase per call. Building and resolving move on only when the
// builder returns true, and a call after the end just returns 1.0.
float SceneFileJob::Step() {
    switch (phase_) {
        case Phase::kRead:
            Read();
            break;
        case Phase::kBuild:
            if (builder_->Build(kObjectsPerStep)) {
                phase_ = Phase::kResolve;
            }
            break;
        case Phase::kResolve:
            if (builder_->Resolve(kReferencesPerStep)) {
                Finish();
            }
            break;
        case Phase::kDone:
            break;
    }
    // Reading counts for the first tenth and the builder for the rest: a builder at 0.5 gives 0.1
    // + 0.9 * 0.5 = 0.55. The max keeps the value from falling, and the cap at 0.99 leaves 1.0 to
    // Finish and Fail, so a job with work left never reads as complete.
    if (builder_ && phase_ != Phase::kDone) {
        progress_ = std::max(progress_, 0.1f + 0.9f * builder_->progress());
        progress_ = std::min(progress_, 0.99f);
    }
    return progress_;
}

void SceneFileJob::Read() {
    LoadError failure;
    document_ = Assets::LoadDocument(path_, failure);
    if (!document_) {
        Fail({failure});
        return;
    }
    const nlohmann::json& root = document_->root();
    const auto objects = root.is_object() ? root.find("objects") : root.end();
    if (objects == root.end()) {
        Fail({{path_, 1, "", "a scene file is { \"objects\": [ ... ] }"}});
        return;
    }
    builder_ = std::make_unique<ObjectBuilder>(world_, &scene_, nullptr);
    // An unknown key doesn't stop the load here. It waits in errors_ until Finish, which then
    // fails the scene along with whatever the builder reported.
    for (auto member = root.begin(); member != root.end(); ++member) {
        if (member.key() != "objects") {
            errors_.push_back(
                {path_, document_->LineOf(member.value()), "", "unknown key '" + member.key() + "'"});
        }
    }
    builder_->QueueObjects(document_, *objects);
    phase_ = Phase::kBuild;
    progress_ = 0.1f;
}

void SceneFileJob::Finish() {
    phase_ = Phase::kDone;
    std::vector<LoadError> errors = errors_;
    errors.insert(errors.end(), builder_->errors().begin(), builder_->errors().end());

    if (!errors.empty()) {
        Fail(std::move(errors));
        return;
    }
    progress_ = 1.0f;
}

// Empty until Read has made the builder, and also when Read failed before that point, so an empty
// result alone doesn't show that the scene was checked.
std::vector<LoadError> SceneFileJob::UnsetRequiredFields() const {
    return builder_ ? builder_->UnsetRequiredFields() : std::vector<LoadError>{};
}

// Progress goes to 1.0 here too, so callers must ask failed() to tell a finished job from a failed
// one.
void SceneFileJob::Fail(std::vector<LoadError> errors) {
    phase_ = Phase::kDone;
    failed_ = true;
    errors_ = std::move(errors);
    error_ = "Scene '" + path_ + "' couldn't be loaded:\n" + JoinErrors(errors_);
    progress_ = 1.0f;
}

}  // namespace tollip
