// Loading scenes, from the load call to the end of the first frame; unloading between iterations
// is not timed.
//
// - The game's home scene with the whole level (menu, factory, HUD): parsing its files,
//   instancing the prefabs, Awake and OnEnable, the physics world and the navigation mesh, and
//   the first frame's Start calls. Cold, every content cache is forgotten first (each iteration
//   then reads and parses every file again, as a process's first load does); warm, the parsed
//   files are kept, as the game's reload for every attempt finds them. `first_in_process_ms` is
//   the very first load in the process, before anything was cached. The baseline is the splash
//   scene loaded the same way in the same run.
// - A synthetic scene of 10,000 objects: parse, build, resolve one reference per object, then
//   Awake and OnEnable for every behaviour.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using namespace tollip;

constexpr int kHomeScene = 1;
constexpr int kSplashScene = 0;

std::filesystem::path GameContent() {
    return std::filesystem::path(TOLLIP_SOURCE_DIR) / "content";
}

// One load of a game scene in a world of its own, to the end of its first frame, in milliseconds;
// a negative figure when it failed. With a `state`, only the load is timed: forgetting the caches
// before it and tearing the world down after it are not.
double LoadGameScene(int buildIndex, bool cold, benchmark::State* state = nullptr) {
    const auto pause = [state] {
        if (state != nullptr) {
            state->PauseTiming();
        }
    };
    const auto resume = [state] {
        if (state != nullptr) {
            state->ResumeTiming();
        }
    };
    if (cold) {
        pause();
        Assets::SetContentRoot(GameContent());
        resume();
    }
    const auto start = std::chrono::steady_clock::now();
    auto world = std::make_unique<World>();
    std::vector<LoadError> errors;
    world->SetSceneSource(ContentSceneSource::Open(errors));
    std::string error;
    const bool loaded = world->LoadSceneNow(buildIndex, &error);
    if (loaded) {
        world->Step(1.0f / 60.0f);
    }
    const double millis =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    pause();
    if (!loaded && state != nullptr) {
        state->SkipWithError(error.c_str());
    }
    world.reset();
    resume();
    return loaded ? millis : -1.0;
}

void LoadGameSceneRepeatedly(benchmark::State& state, int buildIndex, bool cold) {
    Log::SetStderrEnabled(false);
    PlayerPrefs::UseInMemory();
    Screen::SetResolution(1080, 1920);
    // The first load of the home scene in the process, before anything was parsed, built or cached.
    static const double firstMillis = [] {
        Assets::SetContentRoot(GameContent());
        return LoadGameScene(kHomeScene, false);
    }();
    Assets::SetContentRoot(GameContent());
    if (!cold) {
        LoadGameScene(buildIndex, false);  // fills the caches the timed loads find
    }
    for (auto _ : state) {
        if (LoadGameScene(buildIndex, cold, &state) < 0.0) {
            break;
        }
    }
    if (buildIndex == kHomeScene) {
        state.counters["first_in_process_ms"] = firstMillis;
    }
}

void BM_LoadHomeScene_Cold(benchmark::State& state) {
    LoadGameSceneRepeatedly(state, kHomeScene, true);
}
BENCHMARK(BM_LoadHomeScene_Cold)->Unit(benchmark::kMillisecond);

void BM_LoadHomeScene_Warm(benchmark::State& state) {
    LoadGameSceneRepeatedly(state, kHomeScene, false);
}
BENCHMARK(BM_LoadHomeScene_Warm)->Unit(benchmark::kMillisecond);

void BM_LoadSplashSceneBaseline_Cold(benchmark::State& state) {
    LoadGameSceneRepeatedly(state, kSplashScene, true);
}
BENCHMARK(BM_LoadSplashSceneBaseline_Cold)->Unit(benchmark::kMillisecond);

void BM_LoadSplashSceneBaseline_Warm(benchmark::State& state) {
    LoadGameSceneRepeatedly(state, kSplashScene, false);
}
BENCHMARK(BM_LoadSplashSceneBaseline_Warm)->Unit(benchmark::kMillisecond);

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
