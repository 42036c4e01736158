/*
 * Sets up a repeatable engine world for a test and offers shortcuts for loading objects and scenes
 * into it. The constructor seeds the random numbers, chooses the repository's content, creates the
 * world and collects log lines, which HasLog searches. The loaders either hand their error text to
 * the caller or, when given no place for it, fail the test themselves.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Random.h"
#include "game/core/EventBus.h"

namespace tollip::testing {

// The test world plays the repository's content, which names the game's types. They register
// when the game library loads, and an engine test calls nothing in it by name, so the linker
// would leave it out; this reference keeps it. Non-static, so that it is always emitted.
extern void (*const kKeepGameTypesLinked)(Object&, const TypeInfo*);
void (*const kKeepGameTypesLinked)(Object&, const TypeInfo*) = &game::RegisterListeners;

TestWorld::TestWorld() {
    Random::InitState(12345);
    std::string error;
    if (!Assets::SetContentRoot(RepositoryContent(), &error)) {
        ADD_FAILURE() << "the repository's content folder cannot be used: " << error;
    }
    world_ = std::make_unique<World>();
    // Added after the world is made, so lines logged by the World constructor are not collected,
    // while those from creating the scene are.
    sinkId_ = Log::AddSink([this](const LogLine& line) { logLines_.push_back(line); });
    world_->CreateEmptyScene("Test");
}

TestWorld::~TestWorld() {
    // The world goes first, so lines logged during its teardown still reach logLines_. The sink
    // must then be removed, because it holds a pointer to this object.
    world_.reset();
    Log::RemoveSink(sinkId_);
}

std::string TestWorld::RepositoryContent() {
    return std::string(TOLLIP_SOURCE_DIR) + "/content";
}

std::string TestWorld::Fixture(std::string_view name) {
    return std::string(TOLLIP_SOURCE_DIR) + "/tests/fixtures/" + std::string(name);
}

std::vector<GameObject*> TestWorld::LoadObjects(std::string_view json, std::string* error) {
    std::string message;
    std::vector<GameObject*> roots = Assets::InstantiateText(json, "<snippet>", nullptr, &message);
    if (error != nullptr) {
        *error = message;
    } else if (!message.empty()) {
        ADD_FAILURE() << message;
    }
    return roots;
}

GameObject* TestWorld::LoadObject(std::string_view json, std::string* error) {
    const std::vector<GameObject*> roots = LoadObjects(json, error);
    // Further roots in the text are created as well but not returned.
    return roots.empty() ? nullptr : roots.front();
}

bool TestWorld::LoadScene(int buildIndex, std::string* error) {
    std::string message;
    // The scene source is opened on the first load and kept by the world for later ones. If
    // opening fails, the joined errors fill message, and the load below is skipped.
    if (world_->sceneSource() == nullptr) {
        std::vector<LoadError> errors;
        std::unique_ptr<ContentSceneSource> source = ContentSceneSource::Open(errors);
        if (source == nullptr) {
            message = JoinErrors(errors);
        } else {
            world_->SetSceneSource(std::move(source));
        }
    }
    const bool loaded = message.empty() && world_->LoadSceneNow(buildIndex, &message);
    if (error != nullptr) {
        *error = message;
    } else if (!loaded) {
        ADD_FAILURE() << message;
    }
    return loaded;
}

bool TestWorld::HasLog(const std::string& text) const {
    for (const LogLine& line : logLines_) {
        // A part of a line is enough: "Back" also finds "Back ScenePopup".
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace tollip::testing
