// Components and the gathering of a frame, on the null backend.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

// The winding of a triangle gives its normal, and the dot product with its middle tells whether
// that normal points away from the origin. For (0,0,1), (1,0,1), (0,1,1) the normal is (0,0,1) and
// the product is 1, so it faces outward. A triangle with no area gives 0 and is counted as inward.
TEST(PrimitiveMeshes, EveryTriangleFacesOutward) {
    for (const PrimitiveType type :
         {PrimitiveType::kCube, PrimitiveType::kSphere, PrimitiveType::kCylinder, PrimitiveType::kCapsule}) {
        const MeshData& mesh = PrimitiveMesh(type);
        ASSERT_FALSE(mesh.indices.empty());
        int inward = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec3& a = mesh.positions[mesh.indices[i]];
            const Vec3& b = mesh.positions[mesh.indices[i + 1]];
            const Vec3& c = mesh.positions[mesh.indices[i + 2]];
            // Convex and centred on the origin: outward is away from the centre.
            if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f) <= 0.0f) {
                ++inward;
            }
        }
        EXPECT_EQ(inward, 0) << "primitive " << static_cast<int>(type);
    }
    // Sizes that scenes depend on: the cylinder is 2 high and the plane reaches 5 from its centre.
    // The plane is not in the loop above because it encloses nothing, so it has no outward side to
    // test.
    const MeshData& cylinder = PrimitiveMesh(PrimitiveType::kCylinder);
    EXPECT_FLOAT_EQ(cylinder.boundsMax.y - cylinder.boundsMin.y, 2.0f);
    EXPECT_FLOAT_EQ(PrimitiveMesh(PrimitiveType::kPlane).boundsMax.x, 5.0f);
}

// Gives each test a 200 by 100 screen, the null backend and an empty content folder of its own, so
// materials come only from files the test writes.
class RenderSceneTest : public ::testing::Test {
  protected:
    // EXPECT is used because gtest's ASSERT macros cannot be used in a constructor. Loaded
    // materials are forgotten so that a name used by an earlier test in the same process is read
    // afresh from this folder.
    RenderSceneTest() {
        Screen::SetResolution(200, 100);
        Graphics::SetBackend(nullptr);
        std::filesystem::create_directories(directory_ / "materials");
        EXPECT_TRUE(Assets::SetContentRoot(directory_.string()));
        Material::ForgetLoaded();
    }
    // The real content root is put back before the folder is deleted, so the root never names a
    // folder that is gone. Materials loaded from the folder are forgotten too, or a later test
    // could be handed one of them.
    ~RenderSceneTest() override {
        Material::ForgetLoaded();
        EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
        std::filesystem::remove_all(directory_);
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the test loads it. A second call with the same name replaces the file.
    void WriteMaterial(const std::string& name, const std::string& json) {
        std::ofstream(directory_ / "materials" / (name + ".json")) << json;
    }

    Camera* MakeCamera(const char* name, const Vec3& position) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        return object->AddComponent<Camera>();
    }

    // The material goes into the slot as it is, without a copy, so cubes made with the same
    // material share one object.
    MeshRenderer* MakeCube(const char* name, const Vec3& position, const MaterialRef& material) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // One folder per test: CTest runs them side by side.
    std::filesystem::path directory_ =
        std::filesystem::temp_directory_path() /
        ("tollip_render_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(::getpid()));
    testing::TestWorld world_;
};

TEST_F(RenderSceneTest, ReadingARenderersMaterialGivesItItsOwnCopyOnce) {
    WriteMaterial("Red", R"({ "color": "#FF0000", "emission": [0.1, 0.2, 0.3, 1] })");
    std::string error;
    const MaterialRef red = Material::Load("Red", error);
    ASSERT_TRUE(red) << error;
    EXPECT_EQ(Material::Load("Red", error), red) << "an asset is one object";
    MeshRenderer* first = MakeCube("a", {0, 0, 0}, red);
    MeshRenderer* second = MakeCube("b", {0, 0, 0}, red);

    // Reading material() is what makes the copy. The sharedMaterial() reads further down hand out
    // whatever is in the slot and leave it alone.
    const MaterialRef own = first->material();
    EXPECT_NE(own, red);
    EXPECT_EQ(first->material(), own) << "the copy is made once";
    EXPECT_TRUE(first->OwnsMaterial(0));
    own->SetColor(Color::Green());
    EXPECT_EQ(red->color(), Color::Red()) << "the asset is untouched";
    EXPECT_EQ(second->sharedMaterial(), red);
    // The copy took over every value read from the file, so changing its colour has not disturbed
    // its emission.
    EXPECT_EQ(own->emissionColor(), (Color{0.1f, 0.2f, 0.3f, 1.0f}));

    first->SetMaterial(red);
    EXPECT_EQ(first->sharedMaterial(), red) << "assigning puts the asset itself in the slot";
    EXPECT_FALSE(first->OwnsMaterial(0));
    EXPECT_NE(first->material(), red) << "and the next read copies it again";

    // The renderer has let go of this copy by now, but the reference held here keeps it alive and
    // usable.
    own->SetTextureOffset(material_property::kMainTexture, {0.25f, 0.0f});
    EXPECT_EQ(own->mainTextureOffset(), Vec2(0.25f, 0.0f));
    // Asking for a property the material does not have gives the clear colour rather than an
    // error.
    EXPECT_EQ(own->GetColor("_Missing"), Color::Clear());
}

TEST_F(RenderSceneTest, DamagedMaterialFilesAreReportedWithTheirPath) {
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {"{ \"color\": \n\n }", "Broken.json:3: malformed JSON"},
        {R"({ "colour": "#FF0000" })", "unknown key 'colour'"},
        {R"({ "color": "red" })", "'color'"},
        {R"({ "texture": "sprites/none.png" })", "none.png"},
    };
    for (const auto& c : cases) {
        // All cases use the name Broken, so anything remembered from the case before has to go
        // first.
        Material::ForgetLoaded();
        WriteMaterial("Broken", c.json);
        std::string error;
        EXPECT_FALSE(Material::Load("Broken", error)) << c.json;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(Material::Load("Absent", error));
    EXPECT_NE(error.find("Absent"), std::string::npos);
}

TEST_F(RenderSceneTest, CameraRaysPassThroughTheScreenPointTheyWereGiven) {
    Camera* camera = MakeCamera("cam", {0, 1, -5});
    camera->fieldOfView = 90.0f;
    // The screen is 200 by 100, so (100, 50) is its centre. Rays start on the near plane and not
    // at the camera itself, which is why the origin is moved forward by the near distance.
    const Ray centre = camera->ScreenPointToRay({100, 50});
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(centre.origin.z, -5.0f + camera->nearClipPlane, 1e-5f);
    // At 90 degrees the top edge is 45 degrees up.
    const Ray top = camera->ScreenPointToRay({100, 100});
    // Half of 90 degrees is 45, whose tangent is 1, so the ray rises as much as it goes forward.
    // This fixes the field of view as the vertical one and screen y as growing upward.
    EXPECT_NEAR(top.direction.y, top.direction.z, 1e-5f);
    EXPECT_GT(top.direction.y, 0.0f);
    // Turned right by 90 degrees, the centre looks along +X.
    camera->transform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(camera->ScreenPointToRay({100, 50}).direction.x, 1.0f, 1e-5f);
    // A positive pitch looks down.
    camera->transform().SetEulerAngles({30, 0, 0});
    EXPECT_LT(camera->ScreenPointToRay({100, 50}).direction.y, 0.0f);
    // And a world point comes back to the pixel a ray through it left from.
    const Ray slanted = camera->ScreenPointToRay({150, 20});
    const Vec3 screen = camera->WorldToScreenPoint(slanted.GetPoint(7.0f));
    EXPECT_NEAR(screen.x, 150.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 20.0f, 1e-2f);
}

TEST_F(RenderSceneTest, MainCameraPrefersTheTaggedOneAndSkipsDisabledOnes) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera("plain", {0, 0, 0});
    Camera* tagged = MakeCamera("tagged", {0, 0, 0});
    // Neither camera has the tag yet, so the one made first is chosen.
    EXPECT_EQ(Camera::main(), plain);
    tagged->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // The tag counts only while the camera is enabled; without it the untagged camera takes over
    // again.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
}

TEST_F(RenderSceneTest, AFrameHoldsWhatEnabledCamerasSee) {
    auto material = std::make_shared<Material>("m");
    MakeCamera("cam", {0, 0, -10});
    MakeCube("seen", {0, 0, 0}, material);
    MeshRenderer* disabled = MakeCube("disabled", {1, 0, 0}, material);
    disabled->SetEnabled(false);
    MakeCube("behind", {0, 0, -20}, material);
    MeshRenderer* hiddenLayer = MakeCube("layer", {0, 0, 5}, material);
    hiddenLayer->gameObject().SetLayer(5);
    MeshRenderer* twoSlots = MakeCube("two", {-1, 0, 0}, material);
    // A mesh is drawn once for each material slot, so this one cube adds two to the count.
    twoSlots->SetSharedMaterials({material, material});
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Light>();
    // The light component itself is enabled, but its object is not active, so only the lamp below
    // is counted.
    off->SetActive(false);
    GameObject::Create("lamp")->AddComponent<Light>()->type = LightType::kDirectional;
    // Clears bit 5 of the mask, which hides layer 5 from this camera. The cube on that layer
    // stands in plain view, so the mask alone keeps it out.
    Camera::main()->cullingMask = ~(1u << 5);

    world_.Frames(1);
    const FrameStats& stats = Graphics::backend().lastFrame();
    EXPECT_EQ(stats.views, 1);
    EXPECT_EQ(stats.meshes, 3) << "seen, and both slots of two";
    EXPECT_EQ(stats.lights, 1);

    Graphics::SetRenderingEnabled(false);
    world_.Frames(1);
    EXPECT_EQ(Graphics::backend().lastFrame().frames, stats.frames) << "switched off, nothing is drawn";
    // The switch is static and outlasts this test, so it has to be turned on again for the tests
    // that follow.
    Graphics::SetRenderingEnabled(true);
}

// What a frame leaves out because it would cost pixels and show nothing: surfaces that are fully
// transparent, lamps whose reach lies outside the view; and what each mesh is lit by: only the
// lamps that reach it (a spot only within its cone), and every directional light.
TEST_F(RenderSceneTest, AFrameDropsWhatShowsNothingAndLightsEachMeshOnlyByWhatReachesIt) {
    MakeCamera("cam", {0, 0, -10});
    auto solid = std::make_shared<Material>("solid");
    auto veil = std::make_shared<Material>("veil");
    // Alpha is 0 while red is not, so it is the transparency that drops the cube and not a black
    // colour.
    veil->SetColor({0.5f, 0.0f, 0.0f, 0.0f});
    MakeCube("near", {0, 0, 0}, solid);
    MakeCube("far", {8, 0, 20}, solid);
    MakeCube("veil", {0, 0, -5}, veil);
    const auto lamp = [](const char* name, const Vec3& at, LightType type, float range, const Vec3& euler) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->transform().SetEulerAngles(euler);
        auto* light = object->AddComponent<Light>();
        light->type = type;
        light->range = range;
        light->spotAngle = 30.0f;
        return light;
    };
    // Its range of 1 is far less than its height of 50, yet it lights both cubes: range does not
    // limit a directional light.
    lamp("sun", {0, 50, 0}, LightType::kDirectional, 1.0f, {90, 0, 0});
    // It is 2 from the near cube and so within its range of 4, but more than 21 from the far one.
    lamp("nearLamp", {0, 2, 0}, LightType::kPoint, 4.0f, {});
    // Its light reaches z = -35 at most, while the camera stands at z = -10 and looks the other
    // way.
    lamp("behindCamera", {0, 0, -40}, LightType::kPoint, 5.0f, {});
    lamp("spotOnFar", {8, 5, 20}, LightType::kSpot, 10.0f, {90, 0, 0});  // shining straight down

    world_.Frames(1);
    const CameraView& view = RenderSystem::current()->lastFrame().views.front();
    std::vector<std::string> lights;
    // The order of this list matters, because each mesh names its lamps by their place in it: bit
    // 0 for the sun, bit 1 for the point lamp, bit 2 for the spot.
    for (const LightDraw& light : view.lights) {
        lights.push_back(light.type == static_cast<int>(LightType::kDirectional) ? "sun"
                         : light.type == static_cast<int>(LightType::kSpot)      ? "spot"
                                                                                 : "point");
    }
    EXPECT_EQ(lights, (std::vector<std::string>{"sun", "point", "spot"}))
        << "directional first, then by distance; the lamp behind the camera is dropped";
    ASSERT_EQ(view.meshes.size(), 2u) << "the transparent veil draws nothing";
    // Finds a mesh by the translation in the last column of its matrix. When none is there it
    // returns a value that equals neither of the expected masks, so a missing mesh fails the
    // check.
    const auto litBy = [&](const Vec3& at) {
        for (const MeshDraw& draw : view.meshes) {
            if (glm::length(Vec3(draw.model[3]) - at) < 1e-3f) {
                return draw.lights;
            }
        }
        return 0xdeadu;
    };
    EXPECT_EQ(litBy({0, 0, 0}), 0b011u) << "the sun and the lamp above it";
    EXPECT_EQ(litBy({8, 0, 20}), 0b101u) << "the sun and the spot above it, not the far lamp";

    // Turned away, the spot no longer reaches the cube below it.
    GameObject::Find("spotOnFar")->transform().SetEulerAngles({-90, 0, 0});
    world_.Frames(1);
    // A pitch of -90 points the spot straight up, and bit 2 was its place in the list. The frame
    // is fetched again because view refers to what was gathered before the turn.
    EXPECT_EQ(RenderSystem::current()->lastFrame().views.front().meshes.at(1).lights & 0b100u, 0u);
}

TEST_F(RenderSceneTest, LinesAndParticlesBecomeCameraFacingTriangles) {
    MakeCamera("cam", {0, 0, -10});
    auto* line = GameObject::Create("cable")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {1, 1, 0});
    line->SetPosition(7, {9, 9, 9});  // ignored
    EXPECT_EQ(line->GetPosition(2), Vec3(1, 1, 0));

    Random::InitState(99);
    const float expectedDraw = [] {
        Random::InitState(99);
        return Random::Value();
    }();
    // Seeds again with the number expectedDraw came from. If Emit took even one value from the
    // shared generator, the next Random::Value() would no longer match.
    Random::InitState(99);
    auto* sparks = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->startLifetime = 1.0f;
    sparks->emissionRate = 0.0f;
    sparks->Emit(5);
    EXPECT_EQ(Random::Value(), expectedDraw) << "particles draw their own random numbers";
    EXPECT_EQ(sparks->particleCount(), 5);

    world_.Frames(1);
    // Three points make two segments of two triangles each, and each of the five particles is two
    // triangles: 4 + 10 = 14.
    EXPECT_EQ(Graphics::backend().lastFrame().triangles, 2 * 2 + 5 * 2);
    world_.Seconds(1.1f);
    EXPECT_EQ(sparks->particleCount(), 0) << "they die at the end of their lifetime";

    // The burst of 3 comes as soon as Play is called. After that, 10 a second for 0.5 seconds adds
    // 5, and at 0.6 seconds none has reached its lifetime of 1 second, so about 8 are alive; the
    // tolerance of 1 covers rounding to whole frames.
    sparks->burstCount = 3;
    sparks->emissionRate = 10.0f;
    sparks->looping = false;
    sparks->duration = 0.5f;
    sparks->Play();
    EXPECT_EQ(sparks->particleCount(), 3);
    world_.Seconds(0.6f);
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_NEAR(sparks->particleCount(), 3 + 5, 1);
    // Turning the object off stops the system, even though some of its particles had time left to
    // live.
    sparks->gameObject().SetActive(false);
    EXPECT_FALSE(sparks->isPlaying());
}

}  // namespace
}  // namespace tollip
