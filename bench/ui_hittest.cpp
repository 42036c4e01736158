// Hit-testing a canvas of 500 elements: 20 panels of 24 buttons, each button an image with a
// label, laid out on a 1080 x 2400 screen. The topmost-hit query lays the canvas out afresh each
// time (so it always sees the current rectangles); the rebuild case also re-walks the hierarchy,
// as happens once per frame and after a UI element is shown or hidden.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace tollip;

struct Scene500 {
    World world;
    EventSystem* events = nullptr;
    int elements = 0;

    Scene500() {
        world.CreateEmptyScene("Bench");
        Screen::SetResolution(1080, 2400);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
        for (int p = 0; p < 20; ++p) {
            GameObject* panel = Add("panel" + std::to_string(p), canvas, {0.05f * (p % 4), 0.2f * (p / 4)},
                                    {0.05f * (p % 4) + 0.25f, 0.2f * (p / 4) + 0.2f});
            for (int b = 0; b < 12; ++b) {
                GameObject* button = Add("button", panel, {(b % 3) / 3.0f, (b / 3) / 4.0f},
                                         {(b % 3 + 1) / 3.0f, (b / 3 + 1) / 4.0f});
                button->AddComponent<Button>();
                GameObject* label = Add("label", button, {0.1f, 0.1f}, {0.9f, 0.9f});
                label->GetComponent<Image>()->raycastTarget = false;
            }
        }
        events = EventSystem::current();
    }

    GameObject* Add(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax) {
        GameObject* object = GameObject::Create(name, &parent->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->sizeDelta = Vec2(-4.0f);
        object->AddComponent<Image>();
        ++elements;
        return object;
    }
};

void BM_UiRaycastTopmost(benchmark::State& state) {
    Scene500 scene;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 1080.0f ? 0.0f : x + 37.0f;
        benchmark::DoNotOptimize(scene.events->Raycast({x, 1300.0f}));
    }
    state.counters["elements"] = scene.elements;
}

void BM_UiRaycastAll(benchmark::State& state) {
    Scene500 scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.events->RaycastAll({500.0f, 1300.0f}));
    }
}

void BM_UiRaycastAfterRebuild(benchmark::State& state) {
    Scene500 scene;
    for (auto _ : state) {
        scene.events->MarkLayoutDirty();
        benchmark::DoNotOptimize(scene.events->Raycast({500.0f, 1300.0f}));
    }
}

}  // namespace

BENCHMARK(BM_UiRaycastTopmost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiRaycastAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiRaycastAfterRebuild)->Unit(benchmark::kMicrosecond);
