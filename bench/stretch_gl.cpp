// Frames per second of the real level as a player sees it: a window at 1280x720 drawn through
// OpenGL ES on Mesa's software rasteriser (under Xvfb when DISPLAY is set, else SDL's offscreen
// driver), the home scene in play view with the HUD, the player carried along a walk through
// the first stretch: from the entrance through every mission's room to the last, turning to look
// round on the way. The baseline, in the same run and the same window, is the 2,000-object scene
// of render_frame.cpp.
//
// Each frame is timed on its own (the game's step, the GL work finished, the swap); the counters
// give the median frames per second and the 5th percentile (the slow frames).
//
//   DISPLAY=:18 build/dev/bin/bench_stretch_gl

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/GlBench.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/GlBackend.h"
#include "engine/render/RenderBackend.h"
#include "game/ui/Menu.h"

namespace {

using namespace tollip;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWalkFrames = 660;

// Steps `frames` frames, calling `beforeFrame(i)` ahead of each, and records each frame's
// frames-per-second.
template <typename BeforeFrame>
void TimeFrames(World& world, Window& window, int frames, BeforeFrame beforeFrame, std::vector<double>& fps) {
    for (int i = 0; i < frames; ++i) {
        beforeFrame(i);
        const auto start = std::chrono::steady_clock::now();
        world.Step(kFrame);
        // The swap of a software context may return before the frame is finished.
        Graphics::backend().WaitUntilDrawn();
        window.SwapBuffers();
        const auto end = std::chrono::steady_clock::now();
        fps.push_back(1.0 / std::chrono::duration<double>(end - start).count());
    }
}

void Report(benchmark::State& state, std::vector<double> fps) {
    if (fps.empty()) {
        return;
    }
    std::sort(fps.begin(), fps.end());
    state.counters["fps_median"] = fps[fps.size() / 2];
    state.counters["fps_p5"] = fps[fps.size() * 5 / 100];
    state.counters["frames"] = static_cast<double>(fps.size());
}

// Where the walk goes: the player's start, then the centre of each mission's volume in turn.
std::vector<Vec3> WalkPoints(World& world, const Vec3& start) {
    std::vector<Vec3> points{start};
    for (int id = 0;; ++id) {
        const GameObject* mission = world.Find("Mission_" + std::to_string(id));
        if (mission == nullptr) {
            break;
        }
        Vec3 at = mission->transform().position();
        at.y = start.y;
        points.push_back(at);
    }
    return points;
}

// The position along the polyline at `t` in 0..1, and the direction it heads.
void AlongPath(const std::vector<Vec3>& points, float t, Vec3& position, Vec3& heading) {
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
        total += glm::length(points[i] - points[i - 1]);
    }
    float left = t * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 leg = points[i] - points[i - 1];
        const float length = glm::length(leg);
        if (left <= length || i + 1 == points.size()) {
            position = points[i - 1] + leg * std::min(1.0f, left / std::max(length, 1e-4f));
            heading = leg / std::max(length, 1e-4f);
            return;
        }
        left -= length;
    }
    position = points.back();
}

// Argument: 1 with the opaque depth pass (as the game draws), 0 without.
void BM_StretchWalk_SoftwareGl_1280x720(benchmark::State& state) {
    bench::GlWindow gl;
    if (!gl.OpenFor(state, state.range(0) != 0)) {
        return;
    }
    const std::string content = std::string(TOLLIP_SOURCE_DIR) + "/content";
    PlayerPrefs::UseInMemory();
    Assets::SetContentRoot(content);
    std::vector<double> fps;
    for (auto _ : state) {
        World world;
        std::vector<LoadError> errors;
        world.SetSceneSource(ContentSceneSource::Open(errors));
        world.LoadSceneNow(1);
        world.StepFrames(2);
        if (GameObject* menu = world.Find("Menu")) {
            menu->GetComponent<game::Menu>()->PlayGame();
        }
        world.StepFrames(5);
        GameObject* player = world.Find("Player");
        if (player == nullptr) {
            state.SkipWithError("no Player in the home scene's level");
            return;
        }
        // Carried along the path: the body does not push against the doors still closed.
        if (auto* body = player->GetComponent<Rigidbody>()) {
            body->SetIsKinematic(true);
        }
        const std::vector<Vec3> points = WalkPoints(world, player->transform().position());
        TimeFrames(
            world, *gl.window, kWalkFrames,
            [&](int frame) {
                Vec3 position;
                Vec3 heading{0, 0, 1};
                AlongPath(points, static_cast<float>(frame) / (kWalkFrames - 1), position, heading);
                // Looking round as a player does: a slow sway of 40 degrees either side of the way.
                const float sway = 40.0f * std::sin(static_cast<float>(frame) * 0.02f);
                const float yaw = std::atan2(heading.x, heading.z) * kRad2Deg + sway;
                player->transform().SetPosition(position);
                player->transform().SetEulerAngles({0.0f, yaw, 0.0f});
            },
            fps);
    }
    Report(state, fps);
}
BENCHMARK(BM_StretchWalk_SoftwareGl_1280x720)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_TwoThousandObjects_SoftwareGl_1280x720_Baseline(benchmark::State& state) {
    bench::GlWindow gl;
    if (!gl.OpenFor(state)) {
        return;
    }
    std::vector<double> fps;
    for (auto _ : state) {
        World world;
        world.CreateEmptyScene("Bench");
        bench::BuildScene();
        world.StepFrames(3);
        TimeFrames(
            world, *gl.window, 120, [](int) {}, fps);
    }
    Report(state, fps);
}
BENCHMARK(BM_TwoThousandObjects_SoftwareGl_1280x720_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
