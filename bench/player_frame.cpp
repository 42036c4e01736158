// A headless frame with the player and the HUD in play: a finger dragging on the look half of the
// screen and the joystick held, so walking, turning, tilting, footsteps and the HUD's hit tests
// all run. The baseline is the same world without the player and HUD (the floor and the sound
// control only), stepped the same way in the same run. Each frame is timed on its own; the
// counters give the median and the 99th percentile frame in microseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using tollip::Assets;
using tollip::InputFeed;
using tollip::World;

constexpr float kFrame = 1.0f / 60.0f;

const char* const kFloorAndSound = R"(
  { "name": "SoundControl", "components": [ { "type": "SoundControl", "walk_source": "@SoundControl/walk:AudioSource" } ],
    "children": [ { "name": "walk", "components": [ { "type": "AudioSource", "clip": "click", "loop": true, "playOnAwake": false } ] } ] },
  { "name": "Floor", "layer": "whatIsGround", "tag": "Ground", "transform": { "position": [0, -0.5, 0] },
    "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] })";

const char* const kPlayerAndHud = R"(,
  { "prefab": "prefabs/HUD.json" },
  { "prefab": "prefabs/Player.json", "transform": { "position": [0, 0.9, 0] },
    "overrides": { ":PlayerMovement": { "joystick": "@HUD/joystick:FixedJoystick" } } })";

struct Scene {
    World world;
    float fingerX = 800.0f;

    explicit Scene(bool withPlayer) {
        tollip::PlayerPrefs::UseInMemory();
        Assets::SetContentRoot(std::string(TOLLIP_SOURCE_DIR) + "/content");
        tollip::Screen::SetResolution(1080, 1920);
        world.CreateEmptyScene("Bench");
        const std::string text = std::string("[") + kFloorAndSound + (withPlayer ? kPlayerAndHud : "") + "]";
        Assets::InstantiateText(text, "player_frame");
        InputFeed::HoldJoystick(tollip::Vec2(0.3f, 0.8f));
        InputFeed::TouchDown(0, fingerX, 1200.0f);
        world.StepFrames(30);
    }
    ~Scene() {
        InputFeed::ReleaseAll();
        InputFeed::HoldJoystick(std::nullopt);
    }
    void Frame() {
        // Back and forth across the right half, so the view keeps turning without drifting off.
        fingerX = fingerX > 1000.0f ? 700.0f : fingerX + 7.0f;
        InputFeed::TouchMove(0, fingerX, 1200.0f);
        world.Step(kFrame);
    }
};

void Run(benchmark::State& state, bool withPlayer) {
    Scene scene(withPlayer);
    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.Frame();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        benchmark::ClobberMemory();
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
}

void BM_FrameWithPlayerAndHud(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_FrameWithPlayerAndHud)->Unit(benchmark::kMicrosecond);

void BM_FrameBaselineFloorAndSound(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_FrameBaselineFloorAndSound)->Unit(benchmark::kMicrosecond);

}  // namespace
