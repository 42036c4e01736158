/*
 * Casts rays and taps into a fixed row of boxes and checks which are hit, in what order and at
 * what distance. The fixture builds the row afresh for each test, and the ray tests narrow it by
 * layer mask, reach and whether triggers count. The tap tests start from a ray, or from a finger
 * on the screen seen through the main camera, and end at the behaviour on the nearest collider.
 * Queries need no frame to have run, but a moved collider is found in its new place only after a
 * physics step.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace tollip::testing {
namespace {

class RaycastTest : public PhysicsTest {
  protected:
    void SetUp() override {
        // Comes first, because it installs the layer table before a layer is looked up by name.
        PhysicsTest::SetUp();
        Box("Glass", {0, 0, 2}, {2, 2, 0.2f})->GetComponent<Collider>()->SetIsTrigger(true);
        Box("Water", {0, 0, 5}, {2, 2, 1})->SetLayer(LayerMask::NameToLayer("Water"));
        Box("Near", {0, 0, 10}, {2, 2, 1});
        Box("Far", {0, 0, 15}, {2, 2, 1});
        Box("Hidden", {0, 0, 7}, {2, 2, 1})->SetLayer(Physics::kIgnoreRaycastLayer);
        Box("Aside", {5, 0, 3}, {1, 1, 1});
    }
};

// One query and the collider it should find. distance runs to the front face, the centre less half
// the depth: 5 - 0.5 = 4.5 for Water. It is not read when no hit is expected.
struct RayCase {
    const char* name;
    uint32_t mask;
    float maxDistance;
    bool triggers;
    const char* expected;  // null: no hit
    float distance;
};

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, HitsTheNearestColliderOnTheMask) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, c.maxDistance, c.mask, c.triggers);
    if (c.expected == nullptr) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.transform->gameObject().name(), c.expected);
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

// Glass is a trigger on the default layer, so DefaultLayerOnly gets as far as Near only because
// triggers are skipped. TooShort stops at 9, half a metre before Near's face.
INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastCases,
    ::testing::Values(
        RayCase{"DefaultHitsTriggerFirst", Physics::kDefaultRaycastLayers, Physics::kInfinity, true, "Glass",
                1.9f},
        RayCase{"TriggersSkipped", Physics::kDefaultRaycastLayers, Physics::kInfinity, false, "Water", 4.5f},
        RayCase{"DefaultLayerOnly", 1u << Physics::kDefaultLayer, Physics::kInfinity, false, "Near", 9.5f},
        RayCase{"IgnoreRaycastWhenAsked", Physics::kAllLayers, Physics::kInfinity, false, "Water", 4.5f},
        RayCase{"IgnoreRaycastOnlyLayer", 1u << Physics::kIgnoreRaycastLayer, 100.0f, true, "Hidden", 6.5f},
        RayCase{"TooShort", 1u << Physics::kDefaultLayer, 9.0f, false, nullptr, 0.0f},
        RayCase{"EmptyMask", 0u, 100.0f, true, nullptr, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Triggers are included, so Glass is listed; Hidden is left out by the mask.
TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    const std::vector<RaycastHit> hits =
        Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 100.0f, Physics::kDefaultRaycastLayers, true);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.collider->gameObject().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Glass", "Water", "Near", "Far"}));
}

TEST_F(RaycastTest, RaysSeeCollidersWhereTheLastStepPutThem) {
    GameObject* near = GameObject::Find("Near");
    near->transform().SetPosition({0, 10, 10});
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f, 1u << Physics::kDefaultLayer, false));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");  // not yet pushed
    test.Frames(2);
    ASSERT_TRUE(
        Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f, 1u << Physics::kDefaultLayer, false));
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    // Disabling a collider or deactivating its object takes effect with no frame in between,
    // unlike the move above, which had to wait for a step.
    near->GetComponent<Collider>()->SetEnabled(false);
    GameObject::Find("Far")->SetActive(false);
    EXPECT_FALSE(
        Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f, 1u << Physics::kDefaultLayer, false));
}

class Tappable : public Behaviour {
  public:
    int taps = 0;
    void OnMouseDown() override { ++taps; }
};

TEST_F(RaycastTest, TapReachesOnlyTheNearestCollider) {
    auto* glass = GameObject::Find("Glass")->AddComponent<Tappable>();
    auto* water = GameObject::Find("Water")->AddComponent<Tappable>();
    EXPECT_EQ(Physics::DispatchTap(Ray({0, 0, 0}, {0, 0, 1})), GameObject::Find("Glass"));
    EXPECT_EQ(glass->taps, 1);
    EXPECT_EQ(water->taps, 0);
    EXPECT_EQ(Physics::DispatchTap(Ray({0, 0, 0}, {0, 1, 0})), nullptr);
    glass->SetEnabled(false);
    Physics::DispatchTap(Ray({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(glass->taps, 1);  // a disabled behaviour is not told, and the tap does not pass through
    EXPECT_EQ(water->taps, 0);
}

TEST_F(RaycastTest, AFingerOnTheScreenTapsTheColliderTheMainCameraSeesUnderIt) {
    auto* glass = GameObject::Find("Glass")->AddComponent<Tappable>();
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<Camera>();
    Screen::SetResolution(800, 600);
    test.Frames(1);
    // Touch and release each get a frame of their own. One tap in all shows both that the second
    // touch misses and that a release does not count as a tap.
    for (const Vec2 at : {Vec2(400, 300), Vec2(5, 5)}) {  // on the glass, then past its edge
        InputFeed::TouchDown(0, at.x, at.y);
        test.Frames(1);
        InputFeed::TouchUp(0, at.x, at.y);
        test.Frames(1);
    }
    EXPECT_EQ(glass->taps, 1);
}

TEST_F(RaycastTest, MeshCollidersFromPrimitivesAndTriangles) {
    GameObject* floor = GameObject::Create("Floor");
    // Set before the collider is added, as no frame runs before the rays below.
    floor->transform().SetPosition({0, -3, 0});
    floor->AddComponent<MeshCollider>()->SetPrimitive(PrimitiveShape::kPlane);
    GameObject* ramp = GameObject::Create("Ramp");
    TriangleMesh triangle;
    triangle.AddTriangle({-1, 0, -1}, {1, 0, -1}, {0, 0, 1});
    ramp->transform().SetPosition({20, -1, 0});
    ramp->AddComponent<MeshCollider>()->SetTriangles(triangle);

    RaycastHit hit;
    // The plane reaches 5 to each side of its centre, so 4.9 hits and 5.1 misses.
    ASSERT_TRUE(Physics::Raycast(Ray({4.9f, 0, 4.9f}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(Ray({5.1f, 0, 0}, {0, -1, 0}), hit, 10.0f));  // past the plane's edge
    // Goes down through the inside of the triangle, which lies flat at y = -1.
    ASSERT_TRUE(Physics::Raycast(Ray({20, 0, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ramp");
}

}  // namespace
}  // namespace tollip::testing
