#include <cmath>
#include <vector>

#include "engine/meta/EventList.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/player/PlayerFixture.h"

namespace tollip::game {
namespace {

using testing::PlayerTest;

// Walking in the air, without gravity or drag, so one fixed step's impulse reads as the velocity.
class WalkTest : public PlayerTest {
  protected:
    void SetUp() override {
        Build(
            R"(":Rigidbody": { "useGravity": false, "drag": 0 }, "Orientation": { "transform": { "rotation": [0, 0, 0] } })");
        // High above the floor, so no contact slows or holds the body.
        Body().transform().SetPosition(Vec3(0.0f, 50.0f, 0.0f));
        // Matches the length passed to Step, so each call makes one fixed step.
        Time::SetFixedDeltaTime(0.02f);
    }
    // Holds the stick, lets one frame read it and the next fixed step push; the velocity after.
    Vec3 PushWith(Vec2 stick) {
        Rb().SetVelocity(Vec3(0.0f));
        InputFeed::HoldJoystick(stick);
        test.world().Step(0.02f);
        // The first step may already have pushed, perhaps with the previous stick value; clearing
        // the velocity again leaves only the push of the second step.
        Rb().SetVelocity(Vec3(0.0f));
        test.world().Step(0.02f);
        return Rb().velocity();
    }
};

TEST_F(WalkTest, AnyDeflectionPushesEquallyHardAlongOrientationsBack) {
    // Force times the 0.02 second step over mass, with the walk divisor applied. The stick's
    // length does not appear, so half and full deflection must give the same speed.
    const float expected = Movement().moveSpeed * 0.02f / PlayerMovement::kWalkDivisor / Rb().mass();
    struct Case {
        Vec2 stick;
        Vec3 direction;  // of the push, with orientation facing +z
    };
    // The push is opposite to the stick: up goes to -z and right to -x. A diagonal of 0.6 and 0.6
    // is normalised to 0.7071 on each axis instead of adding up to a stronger push.
    const std::vector<Case> cases = {
        {{0.0f, 1.0f}, {0, 0, -1}},
        {{0.0f, 0.5f}, {0, 0, -1}},
        {{1.0f, 0.0f}, {-1, 0, 0}},
        {{-0.2f, 0.0f}, {1, 0, 0}},
        {{0.6f, 0.6f}, {-0.7071f, 0, -0.7071f}},
    };
    for (const Case& c : cases) {
        const Vec3 velocity = PushWith(c.stick);
        // The tolerance scales with the expected speed, so the check stays equally strict if the
        // prefab's speed or mass changes.
        EXPECT_NEAR(glm::length(velocity), expected, expected * 1e-3f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(glm::dot(glm::normalize(velocity), c.direction), 1.0f, 1e-3f)
            << c.stick.x << "," << c.stick.y;
        EXPECT_TRUE(sound->walk_source->isPlaying());
    }
    EXPECT_NEAR(glm::length(PushWith({0.0f, 0.0f})), 0.0f, 1e-6f);
    EXPECT_FALSE(sound->walk_source->isPlaying()) << "a centred stick stops the footsteps";
}

TEST_F(WalkTest, ScriptedRidesStopWalkingAndLockedInputKeepsItsLastValue) {
    Movement().isMove = false;
    EXPECT_NEAR(glm::length(PushWith({0.0f, 1.0f})), 0.0f, 1e-6f);
    Movement().isMove = true;
    // The last stick value read was (0, 1), from the push that isMove blocked. The centred stick
    // that follows is not read, so walking goes on with the old value.
    Controller().LockMoveCam(true, true);
    InputFeed::HoldJoystick(Vec2(0.0f));
    test.world().Step(0.02f);
    Rb().SetVelocity(Vec3(0.0f));
    test.world().Step(0.02f);
    EXPECT_GT(glm::length(Rb().velocity()), 0.0f) << "the stick read before the lock still walks";
}

// Fingers on the screen; each frame they move by their own delta.
class LookTest : public PlayerTest {
  protected:
    void SetUp() override {
        Build();
        test.Frames(PlayerCam::kLevelFrames);  // the start-up levelling is over
    }
    struct Finger {
        Vec2 at;
        Vec2 delta;
    };
    // Puts the fingers down in order, then moves them all in one frame. Returns that frame's
    // yaw turn of the body in degrees.
    float Drag(const std::vector<Finger>& fingers) {
        for (size_t i = 0; i < fingers.size(); ++i) {
            InputFeed::TouchDown(static_cast<int>(i), fingers[i].at.x, fingers[i].at.y);
        }
        test.Frames(1);
        const float yawBefore = Yaw();
        for (size_t i = 0; i < fingers.size(); ++i) {
            const Vec2 to = fingers[i].at + fingers[i].delta;
            InputFeed::TouchMove(static_cast<int>(i), to.x, to.y);
        }
        test.Frames(1);
        const float turned = Yaw() - yawBefore;
        for (size_t i = 0; i < fingers.size(); ++i) {
            InputFeed::TouchUp(static_cast<int>(i), 0, 0);
        }
        test.Frames(1);
        return std::remainder(turned, 360.0f);
    }
    float Yaw() const { return Body().transform().eulerAngles().y; }
    float Pitch() const { return std::remainder(Cam().transform().localEulerAngles().x, 360.0f); }
    static float Degrees(float pixels) { return pixels * (1.0f / 60.0f) * 70.0f / 20.0f; }
};

// A swipe is a distance: the same one turns as far whatever the frame rate, and as far as it did
// at 60 frames a second.
TEST_F(LookTest, ASwipeTurnsAndTiltsAsFarAtAnyFrameRate) {
    const Vec2 swipe{240.0f, 60.0f};
    for (const int framesPerSecond : {60, 30, 20}) {
        const float frame = 1.0f / static_cast<float>(framesPerSecond);
        const int frames = framesPerSecond / 5;  // a fifth of a second
        const Vec2 start{700.0f, 900.0f};
        InputFeed::TouchDown(0, start.x, start.y);
        test.world().StepFrames(1, frame);
        const float yawBefore = Yaw();
        const float pitchBefore = Cam().xRotation;
        for (int i = 1; i <= frames; ++i) {
            const Vec2 at = start + swipe * (static_cast<float>(i) / static_cast<float>(frames));
            InputFeed::TouchMove(0, at.x, at.y);
            test.world().StepFrames(1, frame);
        }
        InputFeed::TouchUp(0, start.x + swipe.x, start.y + swipe.y);
        test.world().StepFrames(1, frame);
        EXPECT_NEAR(std::remainder(Yaw() - yawBefore, 360.0f), Degrees(swipe.x), 1e-3f) << framesPerSecond;
        EXPECT_NEAR(Cam().xRotation, pitchBefore - Degrees(swipe.y), 1e-3f) << framesPerSecond;
        EXPECT_NEAR(Pitch(), Cam().xRotation, 1e-3f) << framesPerSecond;
    }
}

// The settings' look: the sensitivity scales both turn and tilt, the inverted look flips only
// the tilt.
TEST_F(LookTest, SensitivityScalesTheDragAndInvertedLookFlipsItsTilt) {
    const struct {
        float sensitivity;
        int inverted;
        float yawPerPixel;
        float pitchPerPixel;
    } cases[] = {{1.0f, 0, 1.0f, -1.0f}, {2.0f, 0, 2.0f, -2.0f}, {0.5f, 1, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        PlayerPrefs::SetFloat("settings_look_sensitivity", c.sensitivity);
        PlayerPrefs::SetInt("settings_invert_look", c.inverted);
        const float pitchBefore = Cam().xRotation;
        EXPECT_NEAR(Drag({{{800, 900}, {20, 10}}}), Degrees(20) * c.yawPerPixel, 1e-3f) << c.sensitivity;
        EXPECT_NEAR(Cam().xRotation - pitchBefore, Degrees(10) * c.pitchPerPixel, 1e-3f) << c.sensitivity;
    }
}

// Aiming (the automation's aim) leaves the camera where a drag would have: the next drag tilts on
// from the aimed pitch rather than snapping back to the last dragged one.
TEST_F(LookTest, AnAimIsWhereTheNextDragGoesOnFrom) {
    struct Case {
        const char* name;
        Vec3 offset;  // of the target from the camera
        float pitch;  // that the aim leaves
    };
    const Case cases[] = {
        {"ahead, left and up", {-3.0f, 2.0f, 4.0f}, -std::asin(2.0f / std::sqrt(29.0f)) * kRad2Deg},
        {"behind and down", {1.0f, -1.0f, -1.0f}, std::asin(1.0f / std::sqrt(3.0f)) * kRad2Deg},
        {"straight up stops at the limit", {0.0f, 5.0f, 0.01f}, PlayerCam::kLowestPitch},
    };
    for (const Case& c : cases) {
        const Vec3 camera = Cam().transform().position();
        ASSERT_TRUE(Cam().AimAt(camera + c.offset)) << c.name;
        EXPECT_NEAR(Cam().xRotation, c.pitch, 1e-3f) << c.name;
        EXPECT_NEAR(Pitch(), c.pitch, 1e-3f) << c.name;
        if (c.pitch != PlayerCam::kLowestPitch) {
            EXPECT_GT(glm::dot(Cam().transform().forward(), glm::normalize(c.offset)), 0.99999f) << c.name;
        }
        const float yawAimed = Yaw();
        Drag({{{800, 900}, {0, -10}}});
        EXPECT_NEAR(Cam().xRotation, std::min(c.pitch + Degrees(10), PlayerCam::kHighestPitch), 1e-3f)
            << c.name;
        EXPECT_NEAR(Pitch(), Cam().xRotation, 1e-3f) << c.name;
        EXPECT_NEAR(std::remainder(Yaw() - yawAimed, 360.0f), 0.0f, 1e-3f) << c.name;
    }
    EXPECT_FALSE(Cam().AimAt(Cam().transform().position()));
}

TEST_F(LookTest, OnlyTheLastRightHalfFingerClearOfTheUiTurnsAndTilts) {
    // The screen is 1080 wide, so the halves meet at 540. The jump button, at 880, is in the right
    // half too, so only the button under it rules that finger out.
    const Vec2 right{800, 1200};
    const Vec2 rightLow{900, 1000};
    const Vec2 left{200, 1200};
    const Vec2 jump{1080 - 200, 250};  // on the jump button
    struct Case {
        const char* name;
        std::vector<Finger> fingers;
        Vec2 winner;  // the delta expected to count
    };
    const std::vector<Case> cases = {
        {"one finger", {{right, {30, 12}}}, {30, 12}},
        {"the later of two wins, no sum", {{right, {30, 12}}, {rightLow, {-10, -4}}}, {-10, -4}},
        {"left half never looks", {{left, {40, 20}}}, {0, 0}},
        {"a later left finger leaves the right one", {{right, {25, 5}}, {left, {40, 20}}}, {25, 5}},
        {"a finger over a button is skipped", {{right, {25, 5}}, {jump, {40, 20}}}, {25, 5}},
    };
    for (const Case& c : cases) {
        const float pitchBefore = Cam().xRotation;
        EXPECT_NEAR(Drag(c.fingers), Degrees(c.winner.x), 1e-3f) << c.name;
        // A positive y delta lowers xRotation: 12 pixels take off 0.7 degrees. Pitch carries over
        // from row to row, hence the comparison with the value before.
        EXPECT_NEAR(Cam().xRotation, pitchBefore - Degrees(c.winner.y), 1e-3f) << c.name;
    }
}

TEST_F(LookTest, PitchStopsSeventyUpAndFiftyDownAndOnlyTheCameraTilts) {
    struct Case {
        float dragY;
        float pitch;
    };
    // 5000 pixels would be about 292 degrees, so the limit is hit wherever the pitch stood before.
    for (const Case c : {Case{5000.0f, PlayerCam::kLowestPitch}, Case{-5000.0f, PlayerCam::kHighestPitch}}) {
        Drag({{{800, 900}, {0, c.dragY}}});
        EXPECT_FLOAT_EQ(Cam().xRotation, c.pitch);
        const Vec3 local = Cam().transform().localEulerAngles();
        // Euler angles may be read back as 290 for -70; the remainder brings both to the same
        // value.
        EXPECT_NEAR(std::remainder(local.x, 360.0f), c.pitch, 1e-3f);
        // Sideways turning belongs to the body, so the camera's own yaw stays at zero.
        EXPECT_NEAR(std::remainder(local.y, 360.0f), 0.0f, 1e-3f);
    }
}

TEST_F(LookTest, TheDeadPlayerNeitherTurnsNorTilts) {
    Controller().Die();
    const float pitch = Cam().xRotation;
    EXPECT_FLOAT_EQ(Drag({{{800, 900}, {30, 30}}}), 0.0f);
    EXPECT_FLOAT_EQ(Cam().xRotation, pitch);
}

TEST_F(PlayerTest, OnlyGroundLayerContactsAllowTheJumpButton) {
    // The crate's top lies at -39.5, far below the floor, so the two can be tested one after the
    // other in one scene.
    Build("", R"({ "name": "Crate", "transform": { "position": [0, -40, 0] },
                   "components": [ { "type": "BoxCollider", "size": [4, 1, 4] } ] })");
    test.Seconds(1.0f);
    ASSERT_TRUE(Movement().grounded) << "standing on the floor";
    Hud().ClickJumpBtn();
    test.world().Step(0.02f);
    EXPECT_GT(Rb().velocity().y, 1.0f);

    // Over a crate on the default layer, off the floor.
    Body().transform().SetPosition(Vec3(0.0f, -38.0f, 0.0f));
    // Drops what is left of the jump, so it cannot be taken for a second one.
    Rb().SetVelocity(Vec3(0.0f));
    test.Seconds(1.0f);
    ASSERT_LT(Body().transform().position().y, -37.0f) << "resting on the crate";
    EXPECT_FALSE(Movement().grounded);
    Hud().ClickJumpBtn();
    test.world().Step(0.02f);
    EXPECT_NEAR(Rb().velocity().y, 0.0f, 0.1f);
}

TEST_F(PlayerTest, DroneLiftFliesWithoutGravityAndRestoresBeforeItsEvents) {
    Build();
    GameObject* hand = Movement().drone_hand.get();
    EventList landed;
    int landings = 0;
    bool gravityAtLanding = false;
    bool handAtLanding = true;
    Vec3 velocityAtLanding(1.0f);
    landed.AddListener([&] {
        ++landings;
        gravityAtLanding = Rb().useGravity();
        handAtLanding = hand->activeSelf();
        velocityAtLanding = Rb().velocity();
    });
    // Lifted mid-jump, the stick held all the way: the drone carries the body all the same.
    Rb().SetVelocity(Vec3(0.0f, 5.0f, 0.0f));
    InputFeed::HoldJoystick(Vec2(1.0f, 1.0f));
    Movement().JumpToPoint(Vec3(5.0f, 3.0f, 0.0f), &landed);
    test.Seconds(1.5f);
    EXPECT_FALSE(Rb().useGravity());
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FALSE(sound->walk_source->isPlaying()) << "no footsteps in the air";
    Movement().JumpToPoint(Vec3(-5.0f, 3.0f, 0.0f), &landed);  // a second hit on the way
    test.Seconds(1.2f);
    InputFeed::HoldJoystick(Vec2(0.0f));  // let go before landing, so the body stays where it lands
    test.Seconds(0.4f);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(gravityAtLanding);
    EXPECT_FALSE(handAtLanding);
    EXPECT_NEAR(glm::length(velocityAtLanding), 0.0f, 1e-4f) << "it lands at rest";
    EXPECT_NEAR(Body().transform().position().x, 5.0f, 0.1f);
    EXPECT_NEAR(Body().transform().position().z, 0.0f, 0.1f);
}

}  // namespace
}  // namespace tollip::game
