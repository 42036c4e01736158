// A headless frame of the home scene in play view: the factory's first stretch with the player
// walking (joystick held) through the hall, the HUD, the in-game canvas and the mission
// controller. The baseline is the same scene in menu view (the level off), stepped the same way
// in the same run. Each frame is timed on its own; the counters give the median and the 99th
// percentile frame in microseconds and as a share of a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/Menu.h"

namespace {

using tollip::World;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMicros = 1e6 / 60.0;

struct Home {
    World world;

    explicit Home(bool playView) {
        tollip::PlayerPrefs::UseInMemory();
        tollip::Assets::SetContentRoot(std::string(TOLLIP_SOURCE_DIR) + "/content");
        tollip::Screen::SetResolution(1080, 1920);
        std::vector<tollip::LoadError> errors;
        world.SetSceneSource(tollip::ContentSceneSource::Open(errors));
        world.LoadSceneNow(1);
        world.StepFrames(2);
        if (playView) {
            if (tollip::GameObject* menu = world.Find("Menu")) {
                menu->GetComponent<tollip::game::Menu>()->PlayGame();
            }
            tollip::InputFeed::HoldJoystick(tollip::Vec2(0.0f, 1.0f));
        }
        world.StepFrames(30);
    }
    ~Home() { tollip::InputFeed::HoldJoystick(std::nullopt); }
};

void Run(benchmark::State& state, bool playView) {
    Home home(playView);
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

void BM_HomePlayViewFrame(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_HomePlayViewFrame)->Unit(benchmark::kMicrosecond);

void BM_HomeMenuViewFrameBaseline(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_HomeMenuViewFrameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
