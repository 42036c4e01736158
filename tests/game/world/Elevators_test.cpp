#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/world/Buttons.h"
#include "game/world/Elevators.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::WorldTest;

// A platform under the player, flush with the floor, with the two stops of the classic shaft:
// straight up 5, then x to 4 and z to 3. Its button is a ButtonDown2 pressed by the crosshair.
constexpr const char* kPlatform = R"(
  { "name": "Platform", "layer": "whatIsGround", "tag": "Ground",
    "components": [ { "type": "BoxCollider", "size": [3, 0.3, 3], "center": [0, -0.15, 0] },
                    { "type": "ElavatorBase", "typeMove": ["straight", "x_to_z"],
                      "posMove": [[0, 5, 0], [4, 5, 3]], "btn": "@Platform/Button:ButtonDown2" } ],
    "children": [ { "name": "Button", "transform": { "position": [1, 1, 1] },
                    "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [0.3, 0.3, 0.3] },
                                    { "type": "ButtonDown2", "stateButtonTop": "StateOff",
                                      "objectOfButtonTop": "@Platform" } ] } ] })";

class ElevatorsTest : public WorldTest {
  protected:
    void SetUp() override {
        Build("", kPlatform);
        Frames(2);
        platform = test.world().Find("Platform", true)->GetComponent<ElavatorBase>();
        button = test.world().Find("Button", true)->GetComponent<ButtonDown2>();
        ASSERT_NE(platform, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(platform->canMove) << "ready from its first frame";
        ASSERT_EQ(button->stateButtonTop, StateButtonTop::StateOff);
    }
    void Press() { Crosshair().CheckObject(&button->gameObject(), true); }
    Vec3 At() const { return platform->transform().localPosition(); }

    ElavatorBase* platform = nullptr;
    ButtonDown2* button = nullptr;
};

void ExpectNear(const Vec3& seen, const Vec3& expected, float within, const std::string& what) {
    EXPECT_LT(glm::distance(seen, expected), within)
        << what << ": at " << seen.x << ", " << seen.y << ", " << seen.z;
}

// Three presses: up 5 in half a second, then x before z, then round to the first stop; through each
// move the button is lit (on) and a press is ignored, and on arrival the button is armed again.
TEST_F(ElevatorsTest, APlatformCyclesItsStopsAndReArmsItsButtonAfterEachMove) {
    struct Checkpoint {
        float after;  // seconds since the press
        Vec3 at;
    };
    struct Ride {
        const char* name;
        std::vector<Checkpoint> midway;
        float arrivesBy;
        Vec3 stop;
    };
    // Moves run at 10 units a second and start on the frame after the press.
    const std::vector<Ride> rides = {
        {"straight up", {{0.25f, {0, 2.4f, 0}}}, 0.55f, {0, 5, 0}},
        {"x, then z", {{0.2f, {1.9f, 5, 0}}, {0.6f, {4, 5, 2}}}, 0.8f, {4, 5, 3}},
        {"round to the first stop", {{0.25f, {1.9f, 5, 1.4f}}}, 0.55f, {0, 5, 0}},
    };
    for (const Ride& press : rides) {
        SCOPED_TRACE(press.name);
        const int next = platform->curPos();
        Press();
        EXPECT_FALSE(platform->canMove);
        EXPECT_EQ(button->stateButtonTop, StateButtonTop::StateOn);
        float elapsed = 0.0f;
        for (const Checkpoint& checkpoint : press.midway) {
            Seconds(checkpoint.after - elapsed);
            elapsed = checkpoint.after;
            ExpectNear(At(), checkpoint.at, 0.35f, "midway");
        }
        Press();                      // lit: the button does not take it
        platform->TouchButtonDown();  // nor does the platform, sent directly while it moves
        Seconds(press.arrivesBy - elapsed);
        ExpectNear(At(), press.stop, 0.01f, "arrived");
        EXPECT_TRUE(platform->canMove);
        EXPECT_EQ(button->stateButtonTop, StateButtonTop::StateOff) << "armed again";
        EXPECT_EQ(platform->curPos(), (next + 1) % 2) << "one stop on, whatever the extra presses";
    }
}

// The player standing on the deck rides with it, and walking off lets go: the platform's next move
// leaves the player where it is.
TEST_F(ElevatorsTest, ThePlayerIsCarriedWhileStandingOnItAndReleasedWhenStepsOff) {
    Seconds(0.3f);
    ASSERT_EQ(Body().transform().parent(), &platform->transform()) << "standing on the deck";
    Press();
    Seconds(0.8f);
    EXPECT_NEAR(Body().transform().position().y, 5.9f, 0.15f) << "carried up";

    // Off the deck's east edge (the ground is 5 m below).
    InputFeed::HoldJoystick(Vec2(1.0f, 0.0f));
    Seconds(0.6f);
    InputFeed::HoldJoystick(Vec2(0.0f));
    Seconds(1.5f);
    EXPECT_EQ(Body().transform().parent(), nullptr) << "released";
    const Vec3 landed = Body().transform().position();
    EXPECT_NEAR(landed.y, 0.9f, 0.15f) << "down on the floor";
    Press();
    Seconds(1.0f);
    ExpectNear(At(), {4, 5, 3}, 0.01f, "the platform went on");
    EXPECT_LT(glm::distance(Body().transform().position(), landed), 0.2f) << "without the player";
}

}  // namespace
}  // namespace tollip::game
