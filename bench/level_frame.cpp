// Headless frames of the home scene with the whole level.
//
// - The home scene in play view: the factory's first stretch with the player walking (joystick
//   held) through the hall, the HUD, the in-game canvas and the mission controller; its baseline
//   is the same scene in menu view (the level off), stepped the same way in the same run.
// - Every room in play view, from an attempt restored at its mission (what the store keeps), the
//   player standing where the restore puts them while the room's creatures, rides and timers run:
//   BM_RoomFrame/<id>. Before the benchmarks run, a census counts for each room what is active
//   once the scenery window has settled (objects, enabled behaviours, colliders, rigid bodies);
//   BM_BusiestRoomFrame is the room with the most enabled behaviours (ties: more objects), and
//   BM_FirstHallFrame (mission 0) is its baseline in the same run.
//
// Each frame is timed on its own; the counters give the median and the 99th percentile frame in
// microseconds and as a share of a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameTypes.h"
#include "game/ui/Menu.h"

namespace {

using tollip::World;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMicros = 1e6 / 60.0;
constexpr int kHighestMission = 40;
// Long enough for the scenery window to switch to the restored room and its intro to play out.
constexpr int kSettleFrames = 180;
// Frames timed per room in the all-rooms table: 10 s of game time.
constexpr int kRoomFrames = 600;

// What a restored attempt at `mission` keeps: the remote, the hammer from 17, the drone from 22,
// chapter 2 from 29.
void RestoreAttemptAt(int mission) {
    tollip::PlayerPrefs::SetInt("cur_mission", mission);
    tollip::PlayerPrefs::SetInt("played_game", 1);
    tollip::PlayerPrefs::SetInt("has_remote", 1);
    tollip::PlayerPrefs::SetInt("has_hammer", mission >= 17 ? 1 : 0);
    tollip::PlayerPrefs::SetInt("has_drone", mission >= 22 ? 1 : 0);
    tollip::PlayerPrefs::SetInt("chapter", mission >= 29 ? 2 : 1);
}

enum class View { kMenu, kWalkingFromTheStart, kRestoredAt };

struct Home {
    World world;

    Home(View view, int mission = 0) {
        tollip::Log::SetStderrEnabled(false);
        tollip::PlayerPrefs::UseInMemory();
        tollip::Assets::SetContentRoot(std::string(TOLLIP_SOURCE_DIR) + "/content");
        tollip::Screen::SetResolution(1080, 1920);
        if (view == View::kRestoredAt) {
            RestoreAttemptAt(mission);
        }
        std::vector<tollip::LoadError> errors;
        world.SetSceneSource(tollip::ContentSceneSource::Open(errors));
        world.LoadSceneNow(1);
        world.StepFrames(2);
        if (view != View::kMenu) {
            if (tollip::GameObject* menu = world.Find("Menu")) {
                menu->GetComponent<tollip::game::Menu>()->PlayGame();
            }
        }
        if (view == View::kWalkingFromTheStart) {
            tollip::InputFeed::HoldJoystick(tollip::Vec2(0.0f, 1.0f));
        }
        world.StepFrames(view == View::kRestoredAt ? kSettleFrames : 30);
    }
    ~Home() { tollip::InputFeed::HoldJoystick(std::nullopt); }
};

struct Census {
    int mission = 0;
    int objects = 0;
    int behaviours = 0;
    int colliders = 0;
    int bodies = 0;
};

Census Count(const World& world, int mission) {
    Census census{.mission = mission};
    for (const tollip::GameObject* object : world.AllObjects()) {
        if (!object->activeInHierarchy()) {
            continue;
        }
        census.objects += 1;
        for (const auto& component : object->components()) {
            const auto* behaviour = dynamic_cast<const tollip::Behaviour*>(component.get());
            if (behaviour == nullptr || !behaviour->enabled()) {
                continue;
            }
            census.behaviours += 1;
            census.colliders += dynamic_cast<const tollip::Collider*>(behaviour) != nullptr ? 1 : 0;
            census.bodies += dynamic_cast<const tollip::Rigidbody*>(behaviour) != nullptr ? 1 : 0;
        }
    }
    return census;
}

// The mission ids the level holds, with what each room has active in play view.
std::vector<Census> TakeCensus() {
    std::vector<Census> rooms;
    std::vector<int> ids;
    {
        const Home home(View::kMenu);
        for (int id = 0; id <= kHighestMission; ++id) {
            if (home.world.Find("Mission_" + std::to_string(id), true) != nullptr) {
                ids.push_back(id);
            }
        }
    }
    for (const int id : ids) {
        const Home home(View::kRestoredAt, id);
        rooms.push_back(Count(home.world, id));
    }
    return rooms;
}

const Census& Busiest(const std::vector<Census>& rooms) {
    return *std::max_element(rooms.begin(), rooms.end(), [](const Census& a, const Census& b) {
        return a.behaviours != b.behaviours ? a.behaviours < b.behaviours : a.objects < b.objects;
    });
}

void TimeFrames(benchmark::State& state, Home& home) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        home.world.Step(kFrame);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        benchmark::ClobberMemory();
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        const double median = micros[micros.size() / 2];
        const double p99 = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["median_us"] = median;
        state.counters["p99_us"] = p99;
        state.counters["median_of_frame_pct"] = 100.0 * median / kBudgetMicros;
        state.counters["p99_of_frame_pct"] = 100.0 * p99 / kBudgetMicros;
    }
}

void RunRoom(benchmark::State& state, const Census& census) {
    Home home(View::kRestoredAt, census.mission);
    TimeFrames(state, home);
    state.counters["mission"] = census.mission;
    state.counters["objects"] = census.objects;
    state.counters["behaviours"] = census.behaviours;
    state.counters["colliders"] = census.colliders;
    state.counters["bodies"] = census.bodies;
}

void BM_HomePlayViewFrame(benchmark::State& state) {
    Home home(View::kWalkingFromTheStart);
    TimeFrames(state, home);
}

void BM_HomeMenuViewFrameBaseline(benchmark::State& state) {
    Home home(View::kMenu);
    TimeFrames(state, home);
}

void PrintCensus(const std::vector<Census>& rooms) {
    std::fprintf(stderr,
                 "room census in play view (active objects, enabled behaviours, colliders, bodies):\n");
    for (const Census& room : rooms) {
        std::fprintf(stderr, "  Mission_%-3d %6d %6d %6d %6d\n", room.mission, room.objects, room.behaviours,
                     room.colliders, room.bodies);
    }
    std::fprintf(stderr, "busiest: Mission_%d\n", Busiest(rooms).mission);
}

}  // namespace

int main(int argc, char** argv) {
    tollip::game::RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RegisterBenchmark("BM_HomePlayViewFrame", BM_HomePlayViewFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_HomeMenuViewFrameBaseline", BM_HomeMenuViewFrameBaseline)
        ->Unit(benchmark::kMicrosecond);
    const std::vector<Census> rooms = TakeCensus();
    if (!rooms.empty()) {
        PrintCensus(rooms);
        const Census busiest = Busiest(rooms);
        const Census firstHall = rooms.front();
        benchmark::RegisterBenchmark("BM_BusiestRoomFrame", [busiest](benchmark::State& state) {
            RunRoom(state, busiest);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_FirstHallFrameBaseline", [firstHall](benchmark::State& state) {
            RunRoom(state, firstHall);
        })->Unit(benchmark::kMicrosecond);
        for (const Census& room : rooms) {
            benchmark::RegisterBenchmark(("BM_RoomFrame/" + std::to_string(room.mission)).c_str(),
                                         [room](benchmark::State& state) { RunRoom(state, room); })
                ->Iterations(kRoomFrames)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
