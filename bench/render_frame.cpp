// A frame of a scene with 2,000 rendered objects and a full HUD: headless with rendering on
// (the null backend, so what is measured is gathering the frame) against the same scene with
// rendering switched off, in the same run; and drawn through OpenGL ES on Mesa's software
// rasteriser at 1280x720 (under Xvfb when DISPLAY is set, else SDL's offscreen driver), whose
// frames-per-second counter is the figure to compare with the 60 target.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace tollip;

// Builds one scene and measures it two ways: headless, with the rendering switch on or off, and
// drawn through a window. BuildScene adds the camera, props, lights and HUD to the scene its
// caller has just created, and UiElement makes the HUD's parts. The screen size, the backend and
// the rendering switch are global, so they are set before the world is made, and the switch or the
// backend is put back at the end.
constexpr int kObjects = 2000;

GameObject* UiElement(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name, &parent->transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

// A factory hall of 2,000 primitives in front of the camera, lit by a directional light and a
// few lamps, in fog; and a HUD of 40 images and 12 texts.
void BuildScene() {
    RenderSettings::environment().fog = true;
    RenderSettings::environment().fogEndDistance = 80.0f;
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 6, -12});
    eye->transform().SetEulerAngles({20, 0, 0});
    // The last row of props is at z = 39 * 1.5 = 58.5, or 70.5 beyond the camera's z, which is
    // inside both the fog's end at 80 and this far plane.
    eye->AddComponent<Camera>()->farClipPlane = 200.0f;

    std::vector<MaterialRef> palette;
    for (int i = 0; i < 8; ++i) {
        auto material = std::make_shared<Material>("m" + std::to_string(i));
        material->SetColor({0.3f + 0.08f * i, 0.9f - 0.1f * i, 0.2f + 0.05f * i, 1.0f});
        palette.push_back(material);
    }
    const PrimitiveType meshes[] = {PrimitiveType::kCube, PrimitiveType::kSphere, PrimitiveType::kCylinder,
                                    PrimitiveType::kCapsule};
    for (int i = 0; i < kObjects; ++i) {
        GameObject* object = GameObject::Create("Prop" + std::to_string(i));
        const int column = i % 50;
        const int row = i / 50;
        object->transform().SetPosition({(column - 25) * 1.5f, 0.5f, row * 1.5f});
        // 7 and 360 share no factor, so the angles repeat only after 360 props; prop 100 gets 700
        // % 360 = 340 degrees.
        object->transform().SetEulerAngles({0, static_cast<float>(i * 7 % 360), 0});
        object->transform().SetLocalScale(Vec3{0.8f});
        auto* renderer = object->AddComponent<MeshRenderer>();
        // 4 divides 8, so a material goes with just one mesh: prop 13 is a sphere (13 % 4 = 1)
        // with material 5, as is prop 21. That makes 8 combinations of 250 props each.
        renderer->mesh = meshes[i % 4];
        renderer->SetSharedMaterial(palette[static_cast<size_t>(i) % palette.size()]);
    }
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({45, 30, 0});
    sun->AddComponent<Light>()->type = LightType::kDirectional;
    for (int i = 0; i < 4; ++i) {
        GameObject* lamp = GameObject::Create("Lamp" + std::to_string(i));
        lamp->transform().SetPosition({-20.0f + i * 13.0f, 4, 20});
        lamp->AddComponent<Light>()->range = 25.0f;
    }

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {1280, 720};
    for (int i = 0; i < 40; ++i) {
        // Two rows of 20 hung from the top left corner; icon 27 is at (40 + 7 * 60, -40 - 60) =
        // (460, -100).
        GameObject* icon = UiElement("icon" + std::to_string(i), canvas, {0, 1},
                                     {40.0f + (i % 20) * 60.0f, -40.0f - (i / 20) * 60.0f}, {50, 50});
        icon->AddComponent<Image>()->color = {1, 1, 1, 0.7f};
    }
    for (int i = 0; i < 12; ++i) {
        // Two rows of 6 above the middle of the bottom edge, from x = -450 to 450, so they are
        // centred.
        GameObject* label = UiElement("label" + std::to_string(i), canvas, {0.5f, 0},
                                      {-450.0f + (i % 6) * 180.0f, 60.0f + (i / 6) * 50.0f}, {170, 40});
        Text* text = label->AddComponent<Text>();
        text->text = "Mission " + std::to_string(i + 1) + ": 12/20";
        text->fontSize = 22;
        text->color = Color::White();
    }
}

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
    const bool display = std::getenv("DISPLAY") != nullptr && *std::getenv("DISPLAY") != '\0';
    std::string error;
    std::unique_ptr<Window> window = Window::Open({.title = "bench",
                                                   .width = 1280,
                                                   .height = 720,
                                                   .resizable = false,
                                                   .offscreen = !display,
                                                   .vsync = false},
                                                  error);
    // The backend needs the context of an open window. With no window it is null too, so the one
    // check below covers both failures, and error is reported for either.
    std::unique_ptr<GlBackend> backend = window ? GlBackend::Create(error) : nullptr;
    if (!backend) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    state.SetLabel(backend->rendererName() + (display ? ", X window" : ", offscreen"));
    Graphics::SetBackend(std::move(backend));
    // The drawable size, in pixels, can differ from the size asked for.
    Screen::SetResolution(window->drawableWidth(), window->drawableHeight());
    {
        // The inner scope destroys the world before the backend is taken away below, and the
        // window, declared outside, goes last.
        World world;
        world.CreateEmptyScene("Bench");
        BuildScene();
        world.StepFrames(3);
        for (auto _ : state) {
            world.Step(1.0f / 60.0f);
            // The swap of a software context may return before the frame is finished.
            Graphics::backend().WaitUntilDrawn();
            window->SwapBuffers();
        }
    }
    // Iterations divided by elapsed time: 180 frames in 3 s report 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Graphics::SetBackend(nullptr);
}
// The fps counter needs wall time: the software rasteriser can work on threads of its own, and
// time spent waiting for them would not show in this thread's CPU time.
BENCHMARK(BM_SoftwareGlFrame_1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
