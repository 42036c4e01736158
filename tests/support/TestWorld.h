#pragma once
// The headless test world: a fresh World with a fixed clock and seed, log lines captured, the
// repository's content folder chosen, and helpers to build objects from JSON, load real scenes
// and step frames or seconds. Modules add their own recording backends as they grow.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tollip::testing {

class TestWorld {
  public:
    TestWorld();
    ~TestWorld();

    World& world() { return *world_; }

    // Frames of exactly 1/60 s unless told otherwise.
    void Frames(int count) { world_->StepFrames(count); }
    void Seconds(float seconds) { world_->StepSeconds(seconds); }

    // Builds objects from JSON (one object description, a list of them, or a scene file's
    // { "objects": [...] }) in the test scene, as a prefab instantiates: every reference is
    // resolved before the first Awake. The test fails with the loader's message when the snippet
    // is wrong, unless `error` is given to receive it.
    std::vector<GameObject*> LoadObjects(std::string_view json, std::string* error = nullptr);
    GameObject* LoadObject(std::string_view json, std::string* error = nullptr);

    // Loads a scene of the repository's content/ by build index, at once. The test fails with the
    // loader's message when it cannot, unless `error` is given to receive it.
    bool LoadScene(int buildIndex, std::string* error = nullptr);

    // The repository's content folder, and a folder of test fixtures below tests/fixtures.
    static std::string RepositoryContent();
    static std::string Fixture(std::string_view name);

    const std::vector<LogLine>& logLines() const { return logLines_; }
    bool HasLog(const std::string& text) const;

  private:
    std::unique_ptr<World> world_;
    std::vector<LogLine> logLines_;
    int sinkId_ = 0;
};

}  // namespace tollip::testing
