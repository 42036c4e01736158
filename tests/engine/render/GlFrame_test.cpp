// A rendered frame read back as pixels, through an offscreen GL ES context (SDL's offscreen
// driver on Mesa's software rasteriser). Skipped, saying why, where no such context can be made.

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

// The sampled pixels below are worked out from this size, and the canvas in the UI test uses it as
// its reference resolution.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

class GlFrameTest : public ::testing::Test {
  protected:
    // The window has to come first because the backend needs its GL context. A skip or a failed
    // assertion here keeps the test body from running, but gtest still calls TearDown.
    void SetUp() override {
        std::string error;
        window_ = Window::Open(
            {.width = kWidth, .height = kHeight, .hidden = true, .offscreen = true, .vsync = false}, error);
        if (!window_) {
            GTEST_SKIP() << "no offscreen GL ES 3 context here (" << error << ")";
        }
        auto backend = GlBackend::Create(error);
        ASSERT_TRUE(backend) << error;
        Graphics::SetBackend(std::move(backend));
        Screen::SetResolution(kWidth, kHeight);
        RenderSettings::Reset();
        // A tenth of full ambient light leaves a pure red surface at about 0.1 * 255 = 25 when no
        // lamp shines, which is what the dark check below relies on.
        RenderSettings::environment().ambientLight = {0.1f, 0.1f, 0.1f, 1.0f};
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so the GL backend is let go while window_ and
        // its context are still open.
        Graphics::SetBackend(nullptr);
        RenderSettings::Reset();
    }

    // A camera 4 m in front of a red cube turned to show three faces, and a light behind it.
    void BuildScene() {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform().SetPosition({0, 0, -4});
        camera_ = eye->AddComponent<Camera>();
        camera_->backgroundColor = {0.0f, 0.0f, 0.4f, 1.0f};

        GameObject* cube = GameObject::Create("Cube");
        cube->transform().SetEulerAngles({20, 30, 0});
        red_ = std::make_shared<Material>("Red");
        red_->SetColor(Color::Red());
        cube->AddComponent<MeshRenderer>()->SetSharedMaterial(red_);

        GameObject* sun = GameObject::Create("Sun");
        sun->transform().SetEulerAngles({10, 10, 0});  // shining along +Z, onto the faces the camera sees
        light_ = sun->AddComponent<Light>();
        light_->type = LightType::kDirectional;
        light_->intensity = 1.2f;
    }

    // Runs one world frame and then reads it back, so anything changed since the last call shows
    // in the result. At points into the returned Bitmap, so keep the bitmap in a named variable
    // for as long as such a pointer is used.
    Bitmap Frame() {
        world_.Frames(1);
        return Graphics::backend().ReadPixels();
    }

    std::unique_ptr<Window> window_;
    testing::TestWorld world_;
    // These two point at components that belong to objects in world_. They stay null until
    // BuildScene has run.
    Camera* camera_ = nullptr;
    Light* light_ = nullptr;
    MaterialRef red_;
};

TEST_F(GlFrameTest, ALitRedCubeFillsTheCentreOverTheBackground) {
    BuildScene();
    const Bitmap lit = Frame();
    ASSERT_EQ(lit.width, kWidth);
    ASSERT_EQ(lit.height, kHeight);
    // The camera looks straight at the cube from in front, so the middle pixel lies on it, while a
    // pixel two in from the corner shows only background.
    const uint8_t* centre = lit.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre[0], 150) << "red where the camera looks";
    EXPECT_LT(centre[1], 30);
    EXPECT_LT(centre[2], 30);
    const uint8_t* corner = lit.At(2, 2);
    EXPECT_EQ(corner[0], 0);
    // The background's blue is 0.4, and 0.4 * 255 = 102.
    EXPECT_NEAR(corner[2], 102, 2) << "the background colour around it";

    light_->SetEnabled(false);
    const Bitmap dark = Frame();
    // Ambient light alone gives about 25, so 40 leaves some room and still lies far below the 150
    // asked of the lit face.
    EXPECT_LT(dark.At(kWidth / 2, kHeight / 2)[0], 40) << "only the ambient light is left";

    light_->SetEnabled(true);
    red_->SetColor(material_property::kEmissionColor, {0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_GT(Frame().At(kWidth / 2, kHeight / 2)[1], 200) << "emission adds its own light";
}

// An unlit material shows its colour in the dark; a tiled one repeats its texture every so many
// metres of a large wall, where an untiled one stretches it once across.
TEST_F(GlFrameTest, UnlitColoursShowInTheDarkAndTiledTexturesRepeatByTheMetre) {
    BuildScene();
    light_->SetEnabled(false);
    red_->SetUnlit(true);
    EXPECT_GT(Frame().At(kWidth / 2, kHeight / 2)[0], 250) << "the full red, with no light on it";

    // The wall stands where the cube is, so the cube would stick out through its thin front.
    GameObject::Find("Cube")->SetActive(false);
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetLocalScale({8.0f, 8.0f, 0.1f});
    // Two white and two black texels, set diagonally, so each row of the texture goes from one
    // colour to the other once.
    auto checker = std::make_shared<Texture>(
        "checker", Bitmap{2, 2, {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255}});
    auto material = std::make_shared<Material>("Checker");
    material->SetMainTexture(checker);
    material->SetUnlit(true);
    wall->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // Counts how often the middle row of a new frame crosses from dark to bright or back. It
    // starts from the pixel in column 0, so the left edge itself is not counted as a change.
    const auto changesAcross = [&] {
        const Bitmap frame = Frame();
        int changes = 0;
        bool bright = frame.At(0, kHeight / 2)[0] > 128;
        for (int x = 1; x < kWidth; ++x) {
            const bool now = frame.At(x, kHeight / 2)[0] > 128;
            changes += now != bright ? 1 : 0;
            bright = now;
        }
        return changes;
    };
    EXPECT_LE(changesAcross(), 2) << "stretched: one checker over the whole wall";
    material->SetTileSize(1.0f);
    // One texture per metre holds two cells, so the 8 m wall has 16 cells across. Asking for only
    // 8 changes allows for parts of the wall that lie outside the view.
    EXPECT_GE(changesAcross(), 8) << "a checker cell every half metre";
}

TEST_F(GlFrameTest, FogSwallowsWhatIsFarAndTheOverlayDrawsOnTop) {
    BuildScene();
    // This is a reference to the shared settings, so the fog is switched on and off in place, and
    // TearDown resets whatever is left.
    LightingEnvironment& environment = RenderSettings::environment();
    environment.fog = true;
    environment.fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    environment.fogStartDistance = 0.0f;
    environment.fogEndDistance = 2.0f;  // the cube is further than this
    const Bitmap foggedFrame = Frame();
    const uint8_t* fogged = foggedFrame.At(kWidth / 2, kHeight / 2);
    // Past the end distance only the fog colour remains: 0.5 * 255 = 127.5. Green is checked as
    // well because the red cube has none of its own.
    EXPECT_NEAR(fogged[0], 128, 3);
    EXPECT_NEAR(fogged[1], 128, 3);
    environment.fog = false;

    RenderSystem::SetOverlayBuilder([](std::vector<OverlayQuad>& overlay) {
        overlay.push_back({{0, 0}, {40, 30}, Color::White()});
        overlay.push_back({{10, 10}, {20, 20}, {0, 1, 0, 0.5f}});
    });
    const Bitmap withOverlay = Frame();
    // Takes the builder away again so that no later frame draws these quads.
    RenderSystem::SetOverlayBuilder(nullptr);
    // Rows count from the top; the overlay from the bottom-left.
    const uint8_t* white = withOverlay.At(35, kHeight - 25);
    EXPECT_EQ(white[0], 255);
    EXPECT_EQ(white[2], 255);
    const uint8_t* blended = withOverlay.At(15, kHeight - 15);
    // Half-transparent green over white keeps half the red, 0.5 * 255 = 127.5, while green stays
    // full because both layers have it. This also shows that quads are drawn in the order they
    // were pushed.
    EXPECT_NEAR(blended[0], 128, 2);
    EXPECT_NEAR(blended[1], 255, 2);
    EXPECT_GT(withOverlay.At(kWidth / 2, kHeight / 2)[0], 150) << "the scene still shows beside it";
}

TEST_F(GlFrameTest, TheUiIsDrawnOverTheWorld) {
    BuildScene();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // With the reference equal to the screen, one canvas unit is one pixel, so the sizes below can
    // be read as pixels.
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {kWidth, kHeight};
    // Makes a child of the canvas whose position is measured from the canvas centre, with y
    // pointing up.
    const auto element = [&](const char* name, Vec2 position, Vec2 size) {
        GameObject* object = GameObject::Create(name, &canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return object;
    };
    element("crosshair", {0, 0}, {10, 10})->AddComponent<Image>()->color = Color::White();
    Text* label = element("label", {0, 40}, {160, 40})->AddComponent<Text>();
    label->text = "HUD";
    label->fontSize = 30;
    label->color = Color::Yellow();
    label->alignment = TextAnchor::kMiddleCenter;

    const Bitmap frame = Frame();
    const uint8_t* centre = frame.At(kWidth / 2, kHeight / 2);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 255);
    EXPECT_EQ(centre[2], 255) << "the crosshair covers the cube's centre";
    // The crosshair is 10 wide and so reaches 5 pixels from the centre; 8 to the left is already
    // outside it.
    EXPECT_GT(frame.At(kWidth / 2 - 8, kHeight / 2)[0], 150) << "and the cube shows around it";
    // The label's glyphs: yellow pixels in its band at the top (rows count from the top).
    int yellow = 0;
    // The label's centre is 40 above the middle, at height 60 + 40 = 100, and it is 40 high. It
    // therefore covers heights 80 to 120, which are rows 0 to 39 from the top.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* p = frame.At(x, y);
            // Low blue rules out white and low green rules out the red cube, so only the label's
            // own colour is counted.
            yellow += p[0] > 200 && p[1] > 200 && p[2] < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 50) << "the text is drawn with its font";
}

}  // namespace
}  // namespace tollip
