/*
 * Moves small boxes through trigger volumes and rests bodies on the ground, then checks which
 * callbacks were logged and how often. A case builds its objects at fixed positions, attaches
 * CallbackLog components, runs the world forward by seconds or frames, and compares the recorded
 * event strings. The parameterized case varies how the walker is moved while the geometry stays
 * the same, so a difference in the log comes from the movement or the bodies. The later cases
 * cover leaving a volume without moving, a trigger that disables itself, and solid contacts
 * between bodies, static colliders and child colliders.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace tollip::testing {
namespace {

// Slides its object along +x each frame, as game code or a tween would.
class Slide : public Behaviour {
  public:
    float speed = 5.0f;
    void Update() override {
        // Scaled by the frame's delta time and applied in world space, so the distance covered
        // depends on elapsed time and not on frame count or rotation: 5 units per second gives 5
        // units in one second.
        transform().Translate({speed * Time::deltaTime(), 0, 0}, Transform::Space::kWorld);
    }
};

enum class Walk {
    kDynamicWithVelocity,
    kKinematicMovedByTransform,
    kKinematicTriggerBodyAddedLast,
    kStaticColliderMoved
};

// One way of walking and whether the pair is expected to report. The name becomes the suffix of
// the test's name, where GoogleTest accepts no spaces.
struct TriggerCase {
    const char* name;
    Walk walk;
    bool reports;
};

class TriggerWalkTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerWalkTest, WalkingThroughAVolumeReportsEnterAndExitOnceEach) {
    // The zone spans x from 4 to 6 and the walker is 0.5 wide, so they overlap while the walker's
    // centre is between 3.75 and 6.25. At 5 units per second that is from 0.75 to 1.25 seconds,
    // with the first check at 1 second near the middle.
    GameObject* zone = Box("Zone", {5, 0, 0}, {2, 2, 2});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<CallbackLog>();
    GameObject* walker = Box("Walker", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    auto* walkerLog = walker->AddComponent<CallbackLog>();
    switch (GetParam().walk) {
        case Walk::kDynamicWithVelocity:
            Body(walker, 1.0f, false)->SetVelocity({5, 0, 0});
            break;
        case Walk::kKinematicMovedByTransform:
            Body(walker)->SetIsKinematic(true);
            walker->AddComponent<Slide>();
            break;
        case Walk::kKinematicTriggerBodyAddedLast:
            // A trigger collider already in the world when its body arrives (listed first in a file).
            walker->GetComponent<Collider>()->SetIsTrigger(true);
            // The order matters here: the collider is already a trigger when the body arrives, so
            // the pair has to be picked up through a body attached to an existing trigger.
            Body(walker)->SetIsKinematic(true);
            walker->AddComponent<Slide>();
            break;
        case Walk::kStaticColliderMoved:
            // No body is added, so only the transform moves the collider.
            walker->AddComponent<Slide>();
            break;
    }

    test.Seconds(1.0f);
    // These bounds lie 0.15 inside the overlap on both sides. Without them a walker that moved too
    // little or too far would look like a callback failure.
    ASSERT_GT(walker->transform().position().x, 3.9f);
    ASSERT_LT(walker->transform().position().x, 6.1f);
    if (GetParam().reports) {
        EXPECT_EQ(zoneLog->events, std::vector<std::string>{"trigger enter Walker"});  // inside now
    }
    test.Seconds(1.0f);
    // Well past 6.25, where the overlap ends, so the exit is due by now.
    ASSERT_GT(walker->transform().position().x, 8.0f);

    // The whole log is compared, so a repeated enter, a stay logged as an enter, or a wrong order
    // fails as well as a missing event.
    const std::vector<std::string> expectedZone =
        GetParam().reports ? std::vector<std::string>{"trigger enter Walker", "trigger exit Walker"}
                           : std::vector<std::string>{};
    const std::vector<std::string> expectedWalker =
        GetParam().reports ? std::vector<std::string>{"trigger enter Zone", "trigger exit Zone"}
                           : std::vector<std::string>{};
    EXPECT_EQ(zoneLog->events, expectedZone);
    EXPECT_EQ(walkerLog->events, expectedWalker);
}

INSTANTIATE_TEST_SUITE_P(Walkers, TriggerWalkTest,
                         ::testing::Values(TriggerCase{"DynamicBody", Walk::kDynamicWithVelocity, true},
                                           TriggerCase{"KinematicBody", Walk::kKinematicMovedByTransform,
                                                       true},
                                           TriggerCase{"KinematicTriggerWithBodyAddedLast",
                                                       Walk::kKinematicTriggerBodyAddedLast, true},
                                           // Neither party has a body: triggers need one.
                                           TriggerCase{"NoBody", Walk::kStaticColliderMoved, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using LeavingTest = PhysicsTest;

struct Occupied {
    GameObject* zone;
    GameObject* walker;
    CallbackLog* zoneLog;
};

// Puts a walker inside a 4-unit trigger, with gravity off so that it stays there, and returns once
// the enter has been logged. The check uses EXPECT because GoogleTest's ASSERT macros cannot be
// used in a function that returns a value.
Occupied OccupiedZone(TestWorld& test) {
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    auto* log = zone->AddComponent<CallbackLog>();
    GameObject* walker = GameObject::Create("Walker");
    walker->AddComponent<SphereCollider>();
    walker->AddComponent<Rigidbody>()->SetUseGravity(false);
    test.Frames(3);
    EXPECT_EQ(log->events, std::vector<std::string>{"trigger enter Walker"});
    return {zone, walker, log};
}

// Leaving by switching off reports the exit; leaving by being destroyed reports nothing, as there is
// no collider left to name.
TEST_F(LeavingTest, DisabledOrDeactivatedPartiesExitDestroyedOnesDoNot) {
    {
        Occupied o = OccupiedZone(test);
        o.walker->GetComponent<Collider>()->SetEnabled(false);
        test.Frames(3);
        EXPECT_EQ(o.zoneLog->Count("trigger exit Walker"), 1);
        // Switching the collider back on inside the zone counts as a new entry. The log still
        // holds the first one, hence a count of 2.
        o.walker->GetComponent<Collider>()->SetEnabled(true);
        test.Frames(3);
        EXPECT_EQ(o.zoneLog->Count("trigger enter Walker"), 2);
        // Both objects go before the next block, which creates another pair with the same names at
        // the same place.
        Object::Destroy(o.zone);
        Object::Destroy(o.walker);
        test.Frames(1);
    }
    {
        Occupied o = OccupiedZone(test);
        o.walker->SetActive(false);
        test.Frames(3);
        EXPECT_EQ(o.zoneLog->Count("trigger exit Walker"), 1);
        Object::Destroy(o.zone);
        Object::Destroy(o.walker);
        test.Frames(1);
    }
    {
        Occupied o = OccupiedZone(test);
        Object::Destroy(o.walker);
        test.Frames(3);
        EXPECT_EQ(o.zoneLog->events, std::vector<std::string>{"trigger enter Walker"});
    }
}

// A trigger that disables itself on entry (a mission volume) is entered once and reports its exit.
class OneShotZone : public Behaviour {
  public:
    int entries = 0;
    int exits = 0;
    void OnTriggerEnter(Collider&) override {
        ++entries;
        // The collider goes off while its own enter callback is still running, yet the exit must
        // still be delivered to this component afterwards.
        GetComponent<Collider>()->SetEnabled(false);
    }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST_F(LeavingTest, TriggerSwitchingItselfOffInsideItsCallbackFiresOnce) {
    GameObject* zone = Box("Mission", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    auto* mission = zone->AddComponent<OneShotZone>();
    // Starts at the zone's centre, so the overlap exists from the first step and nothing has to
    // move.
    GameObject* player = Box("Player", {0, 0, 0}, {1, 1, 1});
    Body(player, 1.0f, false);
    test.Seconds(1.0f);
    EXPECT_EQ(mission->entries, 1);
    EXPECT_EQ(mission->exits, 1);
}

using ContactTest = PhysicsTest;

TEST_F(ContactTest, KinematicOrStaticPairsReportNoContacts) {
    GameObject* wall = Box("Wall", {0, 0, 0}, {1, 4, 4});
    auto* wallLog = wall->AddComponent<CallbackLog>();
    // The wall covers x from -0.5 to 0.5 and the door from 0 to 1, so they overlap from the start.
    // Empty logs therefore mean that the pair was left out, not that it never met.
    GameObject* door = Box("Door", {0.5f, 0, 0}, {1, 4, 4});
    Body(door)->SetIsKinematic(true);
    auto* doorLog = door->AddComponent<CallbackLog>();
    test.Seconds(0.2f);
    EXPECT_TRUE(wallLog->events.empty());
    EXPECT_TRUE(doorLog->events.empty());
}

TEST_F(ContactTest, ChildCollidersMakeUpTheBodyAndReportToBothObjects) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* cart = GameObject::Create("Cart");
    cart->transform().SetPosition({0, 2, 0});
    auto* cartLog = cart->AddComponent<CallbackLog>();
    // Placed in world space although it has a parent: its centre is 0.5 below the cart's origin
    // and its bottom another 0.25 lower, which gives the 0.75 checked below.
    GameObject* wheel = Box("Wheel", {1, 1.5f, 0}, {0.5f, 0.5f, 0.5f}, &cart->transform());
    auto* wheelLog = wheel->AddComponent<CallbackLog>();
    Box("Wheel2", {-1, 1.5f, 0}, {0.5f, 0.5f, 0.5f}, &cart->transform());
    // The body is added after the wheels exist, so colliders already among the children have to be
    // joined to it.
    Rigidbody* body = Body(cart);
    test.Seconds(2.0f);

    EXPECT_EQ(wheel->GetComponent<Collider>()->attachedRigidbody(), body);
    // Resting on its wheels: the wheels' bottoms at 0, so the cart's origin 0.75 above them.
    EXPECT_NEAR(cart->transform().position().y, 0.75f, 0.05f);
    // The wheel hears only of its own contact, while the cart, which has no collider of its own,
    // hears of those of its wheels.
    EXPECT_EQ(wheelLog->Count("enter Ground"), 1);
    EXPECT_GE(cartLog->Count("enter Ground"), 1);  // once per wheel
}

}  // namespace
}  // namespace tollip::testing
