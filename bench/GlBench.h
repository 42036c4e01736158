#pragma once
// The 2,000-object scene several benchmarks draw: a factory hall of primitives in front of the
// camera, lit by a directional light and a few lamps, in fog, with a HUD of 40 images and 12 texts.
// It is the common baseline the level's own frames are compared with. Also the GL window those
// benchmarks draw into.

#include <memory>
#include <string>
#include <vector>

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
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

namespace bench {

inline constexpr int kObjects = 2000;

using namespace tollip;

inline GameObject* UiElement(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position,
                             Vec2 size) {
    GameObject* object = GameObject::Create(name, &parent->transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

inline void BuildScene() {
    RenderSettings::environment().fog = true;
    RenderSettings::environment().fogEndDistance = 80.0f;
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 6, -12});
    eye->transform().SetEulerAngles({20, 0, 0});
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
        object->transform().SetEulerAngles({0, static_cast<float>(i * 7 % 360), 0});
        object->transform().SetLocalScale(Vec3{0.8f});
        auto* renderer = object->AddComponent<MeshRenderer>();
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
        GameObject* icon = UiElement("icon" + std::to_string(i), canvas, {0, 1},
                                     {40.0f + (i % 20) * 60.0f, -40.0f - (i / 20) * 60.0f}, {50, 50});
        icon->AddComponent<Image>()->color = {1, 1, 1, 0.7f};
    }
    for (int i = 0; i < 12; ++i) {
        GameObject* label = UiElement("label" + std::to_string(i), canvas, {0.5f, 0},
                                      {-450.0f + (i % 6) * 180.0f, 60.0f + (i / 6) * 50.0f}, {170, 40});
        Text* text = label->AddComponent<Text>();
        text->text = "Mission " + std::to_string(i + 1) + ": 12/20";
        text->fontSize = 22;
        text->color = Color::White();
    }
}

// A window of 1280x720 on the X display when there is one (Xvfb), else SDL's offscreen driver,
// with the GL backend installed for as long as it lives.
struct GlWindow {
    std::unique_ptr<Window> window;
    std::string label;

    bool Open(std::string& error, bool depthPass = true) {
        const char* display = std::getenv("DISPLAY");
        const bool windowed = display != nullptr && *display != '\0';
        window = Window::Open({.title = "bench",
                               .width = 1280,
                               .height = 720,
                               .resizable = false,
                               .offscreen = !windowed,
                               .vsync = false},
                              error);
        std::unique_ptr<GlBackend> backend = window ? GlBackend::Create(error) : nullptr;
        if (!backend) {
            return false;
        }
        label = backend->rendererName() + (windowed ? ", X window" : ", offscreen");
        backend->SetDepthPass(depthPass);
        Graphics::SetBackend(std::move(backend));
        Screen::SetResolution(window->drawableWidth(), window->drawableHeight());
        return true;
    }
    // Opens the window for a benchmark, labelling it with the renderer, or marks the benchmark
    // skipped with the reason when no GL context can be had.
    bool OpenFor(benchmark::State& state, bool depthPass = true) {
        std::string error;
        if (!Open(error, depthPass)) {
            state.SkipWithError(("no GL context: " + error).c_str());
            return false;
        }
        state.SetLabel(label);
        return true;
    }
    ~GlWindow() { Graphics::SetBackend(nullptr); }
};

}  // namespace bench
