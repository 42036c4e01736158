/*
 * Runs rigid bodies through small simulated scenes and checks where they end up, how fast they
 * move and which callbacks they raise. The tests build boxes with the fixture's helpers, let the
 * test world run for some seconds or frames, and compare transforms and velocities with values
 * worked out from gravity, drag, mass and step length. Forces act only while the world runs, so
 * what is set between two runs shows in the next. Two parameterised groups repeat one scene over
 * force modes and platform kinds.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace tollip::testing {
namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, FallingBodyLandsAndRestsWithEnterThenStay) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
    Rigidbody* body = Body(crate);
    auto* crateLog = crate->AddComponent<CallbackLog>();
    auto* groundLog = ground->AddComponent<CallbackLog>();

    test.Seconds(3.0f);

    // The ground's top is at y = 0 (-0.5 + 1 / 2), so a crate one metre high rests with its centre
    // at 0.5.
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.05f);
    ASSERT_FALSE(crateLog->events.empty());
    EXPECT_EQ(crateLog->events.front(), "enter Ground");
    EXPECT_EQ(crateLog->Count("enter Ground"), 1);
    EXPECT_EQ(crateLog->Count("exit Ground"), 0);
    EXPECT_EQ(crateLog->Count("stay Ground"), static_cast<int>(crateLog->events.size()) - 1);
    // The fall of 2.5 m takes about 0.7 s, which leaves more than two seconds of contact to
    // report.
    EXPECT_GT(crateLog->Count("stay Ground"), 50);
    // The ground hears the same story about the crate.
    EXPECT_EQ(groundLog->events.front(), "enter Crate");
    EXPECT_EQ(groundLog->Count("exit Crate"), 0);

    const Collision& landing = crateLog->enters.front();
    EXPECT_EQ(landing.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(landing.rigidbody, nullptr);
    ASSERT_GT(landing.contactCount(), 0);
    EXPECT_GT(landing.contacts[0].normal.y, 0.9f);  // pushes the crate up, out of the ground
    EXPECT_LT(landing.relativeVelocity.y, -1.0f);   // it was falling onto still ground
    // Each side gets the normal that pushes it out of the other, so the ground's points down.
    EXPECT_GT(groundLog->enters.front().contacts[0].normal.y * -1.0f, 0.9f);
}

// One way of pushing and the speed it should add per step. The velocityChange figures are worked
// out for the test's mass of 4 and a step of 0.02 s: 0.8 / 4 = 0.2 for an impulse, 40 / 4 * 0.02 =
// 0.2 for a force. Changing the mass or the step means working them out again.
struct SteadySpeedCase {
    const char* name;
    ForceMode mode;
    float push;
    // The change of velocity one push makes, and whether it comes before the step's drag (at
    // once) or during the step (over it).
    float velocityChange;
    bool atOnce;
};

class WalkingTest : public PhysicsTest, public ::testing::WithParamInterface<SteadySpeedCase> {};

// Pushes from FixedUpdate, which runs once per physics step, so there is one push per step
// whatever the frame rate. body must be set before the world runs.
class Walker : public Behaviour {
  public:
    Rigidbody* body = nullptr;
    ForceMode mode = ForceMode::kImpulse;
    float push = 0.0f;
    void FixedUpdate() override { body->AddForce({push, 0, 0}, mode); }
};

TEST_P(WalkingTest, PushEachStepReachesSteadySpeedUnderDrag) {
    const SteadySpeedCase& c = GetParam();
    constexpr float kMass = 4.0f;
    constexpr float kDrag = 2.0f;
    // High up with gravity off, the box touches nothing, so drag is all that works against the
    // push.
    GameObject* player = Box("Player", {0, 10, 0}, {1, 2, 1});
    Rigidbody* body = Body(player, kMass, false);
    body->SetDrag(kDrag);
    auto* walker = player->AddComponent<Walker>();
    walker->body = body;
    walker->mode = c.mode;
    walker->push = c.push;

    // Drag shrinks the remaining gap to the steady speed by 1 / 1.04 a step; after 300 steps less
    // than a hundred-thousandth of it is left.
    test.Seconds(6.0f);

    // Each step: v = (v + dv) / (1 + dt * drag) for a push at once, v = v / (1 + dt * drag) + dv
    // for a push over the step; the fixed points of those.
    const float dt = Time::fixedDeltaTime();
    // With dt * drag = 0.04 this gives 0.2 / 0.04 = 5 m/s for a push at once and 0.2 * 1.04 / 0.04
    // = 5.2 m/s for one over the step. A tolerance of half a percent is tight enough to tell the
    // two apart.
    const float steady =
        c.atOnce ? c.velocityChange / (dt * kDrag) : c.velocityChange * (1 + dt * kDrag) / (dt * kDrag);
    EXPECT_NEAR(body->velocity().x, steady, steady * 0.005f);
    const float before = body->velocity().x;
    test.Seconds(1.0f);
    EXPECT_NEAR(body->velocity().x, before, steady * 0.002f);  // steady, not still climbing
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WalkingTest,
    ::testing::Values(SteadySpeedCase{"Impulse", ForceMode::kImpulse, 0.8f, 0.2f, true},
                      SteadySpeedCase{"VelocityChange", ForceMode::kVelocityChange, 0.2f, 0.2f, true},
                      SteadySpeedCase{"Force", ForceMode::kForce, 40.0f, 0.2f, false},
                      SteadySpeedCase{"Acceleration", ForceMode::kAcceleration, 10.0f, 0.2f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Drag that is footing only brakes sideways motion the same and leaves falls to gravity.
TEST_F(BodiesTest, DragOffTheVerticalBrakesSidewaysMotionButNotAFall) {
    constexpr float kDrag = 10.0f;
    Rigidbody* braked = Body(Box("Braked", {0, 100, 0}, Vec3(1.0f)));
    Rigidbody* footed = Body(Box("Footed", {10, 100, 0}, Vec3(1.0f)));
    for (Rigidbody* body : {braked, footed}) {
        body->SetDrag(kDrag);
        body->SetVelocity({5, 0, 0});
    }
    footed->SetDragVertical(false);
    test.Seconds(1.0f);
    EXPECT_LT(braked->velocity().x, 0.01f);
    EXPECT_NEAR(footed->velocity().x, braked->velocity().x, 1e-5f);
    EXPECT_NEAR(footed->velocity().y, -9.81f, 0.05f) << "a free fall";
    // g * (1 + step * drag) / drag, about 1.2 m/s.
    EXPECT_GT(braked->velocity().y, -1.5f) << "at the terminal speed of its drag";
}

TEST_F(BodiesTest, ExplosionPushesPiecesInsideItsRadiusAwayAndLeavesTheRest) {
    const Vec3 centre{0, 5, 0};
    struct Piece {
        Vec3 offset;
        Rigidbody* body = nullptr;
    };
    // Ordered outwards, at 1, 2, 3 and about 3.5 m, because the loop below expects each piece to
    // be slower than the one before. The piece beyond the radius and the one at the centre take no
    // part in that comparison.
    std::vector<Piece> pieces = {{{1, 0, 0}},       {{0, 0, -2}}, {{-3, 0, 0}},
                                 {{0, 2.5f, 2.5f}}, {{6, 0, 0}},  {{0, 0, 0}}};
    for (Piece& piece : pieces) {
        piece.body = Body(Box("Shard", centre + piece.offset, Vec3(0.2f)), 0.5f, false);
    }
    for (const Piece& piece : pieces) {
        piece.body->AddExplosionForce(300.0f, centre, 5.0f);
    }
    test.Frames(2);  // one fixed step

    float previousSpeed = 1e9f;
    for (const Piece& piece : pieces) {
        const Vec3 v = piece.body->velocity();
        const float distance = glm::length(piece.offset);
        if (distance > 5.0f) {
            EXPECT_EQ(v, Vec3(0.0f)) << "outside the radius";
        } else if (distance == 0.0f) {
            // A zero offset gives no direction to push along, so this piece has an expected
            // direction of its own.
            EXPECT_GT(glm::normalize(v).y, 0.999f) << "at the centre: straight up";
        } else {
            EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(piece.offset)), 0.999f)
                << "away from the centre";
            // At 1 m the speed is 300 * 0.8 * 0.02 / 0.5 = 9.6 m/s, at 2 m 7.2 and at 3 m 4.8.
            EXPECT_LT(glm::length(v), previousSpeed) << "weaker further out";
            // Force mode over one step: 300 * (1 - d / 5) newtons on half a kilogram.
            EXPECT_NEAR(glm::length(v), 300.0f * (1 - distance / 5.0f) * Time::fixedDeltaTime() / 0.5f,
                        0.01f);
            previousSpeed = glm::length(v);
        }
    }
}

// Moves its object by writing the transform each frame and never gives a body a velocity, so the
// physics learns of the motion only from the changed position.
class Lift : public Behaviour {
  public:
    float speed = 1.0f;
    void Update() override {
        transform().SetPosition(transform().position() + Vec3(0, speed * Time::deltaTime(), 0));
    }
};

struct PlatformCase {
    const char* name;
    bool kinematicBody;
};

class PlatformTest : public PhysicsTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformTest, PlatformMovedByItsTransformCarriesAParentedBody) {
    GameObject* platform = Box("Platform", {0, 0, 0}, {4, 0.5f, 4});
    // Without this the platform is a bare collider, which has to carry the rider just as well.
    if (GetParam().kinematicBody) {
        platform->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    GameObject* rider = Box("Rider", {0, 0.8f, 0}, {1, 1, 1}, &platform->transform());
    Body(rider);
    test.Seconds(0.5f);  // settle
    const float restingOffset = rider->transform().position().y - platform->transform().position().y;
    // The deck is 0.25 above the platform's centre and the rider's centre 0.5 above its own base,
    // hence 0.75.
    EXPECT_NEAR(restingOffset, 0.75f, 0.03f);

    // Added only after settling, so the ride is measured against a true resting height.
    platform->AddComponent<Lift>()->speed = 2.0f;
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        test.Frames(1);
        const float offset = rider->transform().position().y - platform->transform().position().y;
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    // 120 frames make 2 s, at 2 m/s.
    EXPECT_NEAR(platform->transform().position().y, 4.0f, 0.05f);
    // Neither left behind nor thrown off: the rider stays on the deck the whole way.
    EXPECT_GT(lowest, restingOffset - 0.05f);
    EXPECT_LT(highest, restingOffset + 0.05f);
    EXPECT_NEAR(rider->transform().position().x, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformTest,
                         ::testing::Values(PlatformCase{"KinematicBody", true},
                                           PlatformCase{"PlainCollider", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodiesTest, BodyPutSomewhereByItsTransformCollidesThere) {
    Box("Ground", {0, -0.5f, 0}, {4, 1, 4});
    Box("Shelf", {20, 4.5f, 0}, {4, 1, 4});
    GameObject* crate = Box("Crate", {0, 2, 0}, {1, 1, 1});
    Rigidbody* body = Body(crate);
    test.Seconds(1.5f);
    ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    ASSERT_TRUE(body->IsSleeping() || glm::length(body->velocity()) < 0.05f);

    // The shelf's top is at y = 5, so the crate has half a metre to fall before its centre rests
    // at 5.5. It may be asleep by now, and the move must take effect all the same.
    crate->transform().SetPosition({20, 6, 0});
    test.Seconds(1.5f);
    EXPECT_NEAR(crate->transform().position().y, 5.5f, 0.03f);  // on the shelf, not back on the ground
    EXPECT_NEAR(crate->transform().position().x, 20.0f, 0.01f);
}

TEST_F(BodiesTest, FrozenRotationAndKinematicBodiesIgnoreWhatWouldMoveThem) {
    GameObject* spinner = Box("Spinner", {0, 5, 0}, {1, 1, 1});
    Rigidbody* frozen = Body(spinner, 1.0f, false);
    frozen->SetFreezeRotation(true);
    // Applied away from the centre, so a box free to turn would spin. An impulse of 50 on 1 kg
    // gives 50 m/s, about 25 m in the half second.
    frozen->AddForceAtPosition({0, 0, 50}, {0.5f, 5.5f, 0}, ForceMode::kImpulse);
    GameObject* statue = Box("Statue", {5, 5, 0}, {1, 1, 1});
    Rigidbody* kinematic = Body(statue);
    kinematic->SetIsKinematic(true);
    kinematic->AddForce({0, 100, 0}, ForceMode::kImpulse);
    test.Seconds(0.5f);

    EXPECT_LT(AngleBetween(spinner->transform().rotation(), kIdentityRotation), 0.01f);
    EXPECT_GT(spinner->transform().position().z, 5.0f);  // the push still moved it
    EXPECT_EQ(statue->transform().position(), Vec3(5, 5, 0));
}

TEST_F(BodiesTest, IgnoredLayerPairsPassThroughEachOther) {
    const int ghosts = 9;
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ghost = Box("Ghost", {0, 2, 0}, {1, 1, 1});
    ghost->SetLayer(ghosts);
    Body(ghost);
    GameObject* crate = Box("Crate", {3, 2, 0}, {1, 1, 1});
    Body(crate);
    test.Seconds(0.5f);  // both start falling; the pair is already known to the broadphase
    // After 0.5 s the ghost has fallen about 1.2 m and its underside is still above the ground, so
    // the rule changes before the two touch.
    Physics::IgnoreLayerCollision(ghosts, Physics::kDefaultLayer);
    test.Seconds(1.0f);

    EXPECT_LT(ghost->transform().position().y, -1.0f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    // Asked with the layers swapped, since the rule holds for the pair in either order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Physics::kDefaultLayer, ghosts));
    EXPECT_FALSE(Layers().LayersCollide(ghosts, Physics::kDefaultLayer));  // it is the project table
}

}  // namespace
}  // namespace tollip::testing
