// A frame of a scene with 2,000 rendered objects and a full HUD: headless with rendering on
// (the null backend, so what is measured is gathering the frame) against the same scene with
// rendering switched off, in the same run; and drawn through OpenGL ES on Mesa's software
// rasteriser at 1280x720 (under Xvfb when DISPLAY is set, else SDL's offscreen driver), whose
// frames-per-second counter is the figure to compare with the 60 target.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/GlBench.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GlBackend.h"
#include "engine/render/RenderBackend.h"

namespace {

using namespace tollip;

using bench::BuildScene;

void HeadlessFrames(benchmark::State& state, bool rendering) {
    Screen::SetResolution(1280, 720);
    Graphics::SetBackend(nullptr);
    Graphics::SetRenderingEnabled(rendering);
    World world;
    world.CreateEmptyScene("Bench");
    BuildScene();
    world.StepFrames(3);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.counters["meshes"] = static_cast<double>(Graphics::backend().lastFrame().meshes);
    state.counters["overlay_quads"] = static_cast<double>(Graphics::backend().lastFrame().overlayQuads);
    // The switch outlives this world; left off, it would carry over to the benchmarks that run
    // next.
    Graphics::SetRenderingEnabled(true);
}

void BM_HeadlessFrame_RenderingOn(benchmark::State& state) {
    HeadlessFrames(state, true);
}
void BM_HeadlessFrame_RenderingOff(benchmark::State& state) {
    HeadlessFrames(state, false);
}
BENCHMARK(BM_HeadlessFrame_RenderingOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrame_RenderingOn)->Unit(benchmark::kMicrosecond);

void BM_SoftwareGlFrame_1280x720(benchmark::State& state) {
    bench::GlWindow gl;
    if (!gl.OpenFor(state)) {
        return;
    }
    {
        World world;
        world.CreateEmptyScene("Bench");
        BuildScene();
        world.StepFrames(3);
        for (auto _ : state) {
            world.Step(1.0f / 60.0f);
            // The swap of a software context may return before the frame is finished.
            Graphics::backend().WaitUntilDrawn();
            gl.window->SwapBuffers();
        }
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareGlFrame_1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
