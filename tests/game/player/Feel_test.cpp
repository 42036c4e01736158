// How walking, jumping and falling feel with the real player prefab on a level floor, at 60
// frames a second through the player's own controls. The figures are printed and recorded as
// test properties; the bounds are what a player expects of a person-sized body.

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/game/player/PlayerFixture.h"

namespace tollip::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FeelTest : public testing::PlayerTest {
  protected:
    void SetUp() override {
        Build();
        test.Seconds(0.5f);  // settled on the floor
        ASSERT_TRUE(Movement().grounded);
    }

    float HorizontalSpeed() const {
        const Vec3 velocity = Rb().velocity();
        return std::hypot(velocity.x, velocity.z);
    }
    float Feet() const { return Body().transform().position().y - 0.9f; }

    // Frames until `done` holds, at most `limit` seconds; the time taken, or a huge one.
    template <class Done>
    float SecondsUntil(Done done, float limit) {
        for (int frame = 1; frame <= static_cast<int>(limit / kFrame); ++frame) {
            test.Frames(1);
            if (done()) {
                return static_cast<float>(frame) * kFrame;
            }
        }
        return 1.0e9f;
    }

    void Record(const char* name, float value) {
        std::printf("feel: %s = %.2f\n", name, value);
        RecordProperty(name, std::to_string(value));
    }
};

TEST_F(FeelTest, WalkingComesUpToAPersonsPaceAndStopsAlmostAtOnce) {
    float pace = 0.0f;
    for (const Vec2 stick : {Vec2(0.0f, 1.0f), Vec2(0.35f, 0.35f)}) {
        InputFeed::HoldJoystick(stick);
        test.Seconds(2.0f);
        const float steady = HorizontalSpeed();
        EXPECT_GE(steady, 4.0f) << "stick " << stick.x << "," << stick.y;
        EXPECT_LE(steady, 5.0f) << "stick " << stick.x << "," << stick.y;
        EXPECT_NEAR(steady, pace > 0.0f ? pace : steady, 0.05f) << "any deflection walks at one pace";
        pace = steady;
        // A frame without a physics step would stand the view still for a frame: a visible judder.
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = Body().transform().position();
            test.Frames(1);
            ASSERT_GT(glm::length(Body().transform().position() - before), 0.9f * steady * kFrame)
                << "frame " << frame;
        }

        InputFeed::HoldJoystick(Vec2(0.0f));
        const float stop = SecondsUntil([&] { return HorizontalSpeed() < 0.05f; }, 2.0f);
        EXPECT_LE(stop, 0.25f) << "stopped within a fifth of a second or so";
        test.Seconds(0.5f);
        InputFeed::HoldJoystick(stick);
        const float rise = SecondsUntil([&] { return HorizontalSpeed() >= 0.95f * steady; }, 2.0f);
        EXPECT_LE(rise, 0.25f) << "full pace within a fifth of a second or so";
        InputFeed::HoldJoystick(Vec2(0.0f));
        test.Seconds(0.5f);
        if (stick.y == 1.0f) {
            Record("walk_m_per_s", steady);
            Record("to_95_percent_s", rise);
            Record("to_stop_s", stop);
        }
    }
}

TEST_F(FeelTest, TheJumpButtonClearsAboutAMetre) {
    const std::optional<Vec2> button = Input::LocateElement("jumpBtn");
    ASSERT_TRUE(button.has_value());
    const float ground = Feet();
    InputFeed::TouchDown(1, button->x, button->y);
    test.Frames(1);
    InputFeed::TouchUp(1, button->x, button->y);
    float highest = ground;
    for (int frame = 0; frame < 120; ++frame) {
        test.Frames(1);
        highest = std::max(highest, Feet());
    }
    const float height = highest - ground;
    Record("jump_m", height);
    EXPECT_GE(height, 0.85f);
    EXPECT_LE(height, 1.2f);
    EXPECT_NEAR(Feet(), ground, 0.02f) << "back on the floor";
}

TEST_F(FeelTest, AFiveMetreDropTakesAboutASecondAsABodyFalls) {
    Body().transform().SetPosition(Vec3(0.0f, 5.9f, 0.0f));
    Rb().SetVelocity(Vec3(0.0f));
    const float fall = SecondsUntil([&] { return Feet() < 0.01f; }, 5.0f);
    Record("fall_5_m_s", fall);
    // A free fall of 5 m takes sqrt(2 * 5 / 9.81) = 1.01 s.
    EXPECT_GE(fall, 0.95f);
    EXPECT_LE(fall, 1.1f);
}

}  // namespace
}  // namespace tollip::game
