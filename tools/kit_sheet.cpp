// kit_sheet: a picture of pieces of the art kit side by side, lit as the factory lights them, for
// looking at the kit and for the gallery.
//
//   kit_sheet OUT.png [--content DIR] [--seconds S] [--size WxH] PIECE...
//
// PIECE is a prefab under prefabs/kit/ without ".json" ("Crate", "CreaturePlush"). The pieces
// stand in a row on a concrete floor, their animators running for S seconds (default 0.5) before
// the picture is taken, so a creature shows mid-stride. Drawn offscreen on the GL driver.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Assets.h"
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
#include "engine/render/RenderSystem.h"
#include "game/GameTypes.h"

namespace {

using namespace tollip;

// A box that starts inverted, so the first point taken in sets both ends. Until then min.x is
// above max.x, which is what empty() tests.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max()};
    bool empty() const { return min.x > max.x; }
};

// World-space box around the mesh renderers found below `root`, where they stand at the time of
// the call. All eight corners of each mesh's box are transformed, not just its min and max,
// because a rotation can make any corner the outermost.
Bounds DrawnBounds(const GameObject& root) {
    Bounds bounds;
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
        const MeshData& mesh = PrimitiveMesh(renderer->mesh);
        const Mat4 model = renderer->transform().localToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit picks the end of one axis: corner 5, binary 101, takes max x, min y and max
            // z.
            const Vec3 local{(corner & 1) ? mesh.boundsMax.x : mesh.boundsMin.x,
                             (corner & 2) ? mesh.boundsMax.y : mesh.boundsMin.y,
                             (corner & 4) ? mesh.boundsMax.z : mesh.boundsMin.z};
            const Vec3 world = Vec3(model * Vec4(local, 1.0f));
            bounds.min = glm::min(bounds.min, world);
            bounds.max = glm::max(bounds.max, world);
        }
    }
    return bounds;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "kit_sheet: %s\n", message.c_str());
    return 1;
}

}  // namespace

// Parses the arguments, opens an offscreen context, lays out and measures the pieces, then sizes
// the floor and places the camera from those measurements before stepping the world and saving the
// picture.
int main(int argc, char** argv) {
    std::string out;
    std::string content = TOLLIP_CONTENT_DIR;
    float seconds = 0.5f;
    int width = 1280;
    int height = 540;
    std::vector<std::string> pieces;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::strtof(argv[++i], nullptr);
        } else if (arg == "--size" && i + 1 < argc) {
            // Both numbers must convert: `800x400` passes, while `800` yields only one and is
            // refused.
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) {
                return Fail("--size takes WxH");
            }
        } else if (out.empty()) {
            out = arg;
        } else {
            pieces.push_back(arg);
        }
    }
    if (out.empty() || pieces.empty()) {
        return Fail("usage: kit_sheet OUT.png [--content DIR] [--seconds S] [--size WxH] PIECE...");
    }
    game::RegisterGameTypes();
    std::string error;
    if (!Assets::SetContentRoot(content, &error)) {
        return Fail(error);
    }
    std::unique_ptr<Window> window = Window::Open({.title = "kit",
                                                   .width = width,
                                                   .height = height,
                                                   .resizable = false,
                                                   .offscreen = true,
                                                   .vsync = false},
                                                  error);
    // A failed window leaves the backend null as well, so the one check below covers both.
    std::unique_ptr<GlBackend> backend = window ? GlBackend::Create(error) : nullptr;
    if (!backend) {
        return Fail("no GL context: " + error);
    }
    Graphics::SetBackend(std::move(backend));
    Screen::SetResolution(width, height);

    World world;
    world.CreateEmptyScene("Kit");
    LightingEnvironment& environment = RenderSettings::environment();
    environment.ambientLight = {0.32f, 0.35f, 0.42f, 1.0f};
    environment.fog = false;

    // The pieces in a row along X, a little apart, all standing on y = 0.
    float x = 0.0f;
    float tallest = 0.0f;
    for (const std::string& piece : pieces) {
        const std::string text = R"({ "prefab": "prefabs/kit/)" + piece + R"(.json" })";
        const std::vector<GameObject*> made = Assets::InstantiateText(text, piece, nullptr, &error);
        if (made.empty()) {
            return Fail(piece + ": " + error);
        }
        GameObject& root = *made.front();
        const Bounds bounds = DrawnBounds(root);
        // A piece with nothing to measure takes no room in the row. Its inverted bounds would give
        // a width of minus infinity and spoil `x` for the pieces after it.
        if (bounds.empty()) {
            continue;
        }
        // A quarter of the width but at least 0.15: a piece 2 wide gets 0.5, one 0.4 wide gets
        // 0.15.
        const float gap = std::max(0.15f, (bounds.max.x - bounds.min.x) * 0.25f);
        // Puts the left edge at `x` for a root measured at the origin: with x = 2 and min.x = -0.5
        // the root goes to 2.5.
        root.transform().SetPosition({x - bounds.min.x, 0.0f, 0.0f});
        x += bounds.max.x - bounds.min.x + gap;
        tallest = std::max(tallest, bounds.max.y);
    }
    // With x = 3 and tallest = 2 this is max(3, 3.2) + 4 = 7.2, making the floor scale 14.4 across
    // and 7.2 deep.
    const float span = std::max(x, tallest * 1.6f) + 4.0f;
    const Vec3 centre{x * 0.5f, tallest * 0.45f, 0.0f};

    GameObject* floor = GameObject::Create("Floor");
    // Lowered by half the 0.1 thickness, so that a unit cube centred on its origin has its top at
    // y = 0, under the pieces.
    floor->transform().SetPosition({centre.x, -0.05f, 0.0f});
    floor->transform().SetLocalScale({span * 2.0f, 0.1f, span});
    auto* floorRenderer = floor->AddComponent<MeshRenderer>();
    floorRenderer->SetSharedMaterial(Material::Load("KitFloorTiles", error));

    GameObject* eye = GameObject::Create("Camera");
    // The vertical field of view is 40 degrees, so a wide picture sees about 1.8 times as far
    // across as it stands back.
    const float distance = std::max(x / 1.7f, tallest * 1.6f) + 0.3f;
    // Rising 0.35 for each unit back is a slope of about 19 degrees, close to the 18 degree pitch
    // set below, so the view aims near `centre`. The two have to change together.
    eye->transform().SetPosition(centre + Vec3{0.0f, distance * 0.35f, -distance});
    eye->transform().SetEulerAngles({18.0f, 0.0f, 0.0f});
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = {0.1f, 0.11f, 0.14f, 1.0f};

    GameObject* key = GameObject::Create("KeyLight");
    key->transform().SetEulerAngles({40.0f, 25.0f, 0.0f});
    auto* sun = key->AddComponent<Light>();
    sun->type = LightType::kDirectional;
    sun->color = {1.0f, 0.92f, 0.8f, 1.0f};
    sun->intensity = 0.9f;

    // 0.5 s becomes 30 frames. At least one is stepped, so `--seconds 0` still gives a frame to
    // read.
    world.StepFrames(std::max(1, static_cast<int>(seconds * 60.0f)));
    const Bitmap picture = Graphics::backend().ReadPixels();
    // `picture` already holds the pixels, so the backend can be let go here, while `window` still
    // exists.
    Graphics::SetBackend(nullptr);
    if (picture.empty()) {
        return Fail("nothing was drawn");
    }
    if (!picture.WritePng(out, error)) {
        return Fail(error);
    }
    std::printf("kit_sheet: %zu pieces in %s\n", pieces.size(), out.c_str());
    return 0;
}
