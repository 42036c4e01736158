// Loading and activating a scene of 10,000 objects from its file: parse, build, resolve one
// reference per object, then Awake and OnEnable for every behaviour. Unloading between
// iterations is not timed.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"

namespace {

using namespace tollip;

// Writes a generated scene to a temporary folder and times how long the engine takes to load it by
// its index in the build list. SceneText makes the JSON, SceneFolder puts it on disk beside an
// empty scene and deletes both at the end, and LoadAndActivate runs the loop that the cold and
// warm benchmarks share. BenchLamp is the behaviour in the scene; its static counter shows after a
// load whether the expected number of Awake calls happened.
constexpr int kRooms = 100;
constexpr int kObjectsPerRoom = 99;  // with the rooms and the level: 10,001 objects

class BenchLamp : public Behaviour {
  public:
    float intensity = 1.0f;
    Color tint;
    Ref<GameObject> room;
    // Shared by all instances, so it outlives the scenes; the timing loop sets it back to 0 before
    // a load and compares it afterwards.
    static inline int awakened = 0;
    void Awake() override { awakened += 1; }
};

// Runs during static initialisation, so the type is registered before a scene file mentions it.
// The field names must match the keys that SceneText writes.
const bool kRegistered = TypeRegistry::Register<BenchLamp, Behaviour>("BenchLamp", [](auto& type) {
    type.Field("intensity", &BenchLamp::intensity);
    type.Field("tint", &BenchLamp::tint);
    type.Field("room", &BenchLamp::room);
});

std::string SceneText() {
    std::string text = "{ \"objects\": [ { \"name\": \"Level\", \"children\": [\n";
    for (int room = 0; room < kRooms; ++room) {
        const std::string roomName = "Room_" + std::to_string(room);
        text += std::string(room > 0 ? ",\n" : "") + "{ \"name\": \"" + roomName + "\", \"children\": [\n";
        for (int i = 0; i < kObjectsPerRoom; ++i) {
            // Room 3, lamp 5 gives Lamp_5 at [5, 2, 3] with the reference @Level/Room_3, which is
            // the lamp's own parent.
            text += std::string(i > 0 ? ",\n" : "") + "  { \"name\": \"Lamp_" + std::to_string(i) +
                    "\", \"transform\": { \"position\": [" + std::to_string(i) + ", 2, " +
                    std::to_string(room) +
                    "], \"rotation\": [0, 90, 0] }, \"components\": [ { \"type\": \"BenchLamp\", "
                    "\"intensity\": 0.5, "
                    "\"tint\": \"#FFCC88\", \"room\": \"@Level/" +
                    roomName + "\" } ] }";
        }
        text += "] }";
    }
    return text + "\n] } ] }\n";
}

class SceneFolder {
  public:
    SceneFolder()
        : root_(std::filesystem::temp_directory_path() / ("tollip-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "scenes");
        // The order sets the indices used below: 0 is the empty scene, 1 the big one. Each stream
        // is a temporary that closes at the end of its statement, so the files are complete before
        // a load.
        std::ofstream(root_ / "build.json") << R"({ "scenes": ["scenes/Empty.json", "scenes/Big.json"] })";
        std::ofstream(root_ / "scenes/Empty.json") << R"({ "objects": [] })";
        std::ofstream(root_ / "scenes/Big.json") << SceneText();
    }
    ~SceneFolder() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

// `cold`: the scene file is read and parsed in every iteration; otherwise it is parsed once
// and kept, as the game's reloads of its scenes find it.
void LoadAndActivate(benchmark::State& state, bool cold) {
    Log::SetStderrEnabled(false);
    // Declared before the world, so the files are deleted only after the world is gone.
    const SceneFolder folder;
    Assets::SetContentRoot(folder.root());
    World world;
    std::vector<LoadError> errors;
    world.SetSceneSource(ContentSceneSource::Open(errors));
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) {
            Assets::SetContentRoot(folder.root());  // forgets the parsed file (not timed)
        }
        BenchLamp::awakened = 0;
        state.ResumeTiming();
        if (!world.LoadSceneNow(1, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.PauseTiming();
        if (BenchLamp::awakened != kRooms * kObjectsPerRoom) {
            state.SkipWithError("not every behaviour woke");
        }
        world.LoadSceneNow(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kRooms * (kObjectsPerRoom + 1) + 1));
}

void BM_LoadAndActivate10000Objects_Cold(benchmark::State& state) {
    LoadAndActivate(state, true);
}
BENCHMARK(BM_LoadAndActivate10000Objects_Cold)->Unit(benchmark::kMillisecond);

void BM_LoadAndActivate10000Objects_Warm(benchmark::State& state) {
    LoadAndActivate(state, false);
}
BENCHMARK(BM_LoadAndActivate10000Objects_Warm)->Unit(benchmark::kMillisecond);

}  // namespace
