/*
 * Feeds raw touch, mouse, key and gamepad events into InputFeed and checks what Input reports once
 * frames are stepped. Events wait for the next frame, which turns them into touch phases and
 * button or key changes, so most checks follow a call to test.Frames. The scripted joystick is the
 * exception and shows in the movement axis at once. Mouse buttons and the right stick appear as
 * touches with finger ids of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

class InputTest : public ::testing::Test {
  protected:
    // Fixes the middle of the screen at x = 500 for the look-drag checks.
    void SetUp() override { Screen::SetResolution(1000, 500); }
    void TearDown() override { InputFeed::ClearKeyBindings(); }

    // Looks a touch up by finger id, so callers need not know its index. A missing finger is
    // recorded as a failure that does not stop the test; the value returned then is a mere filler.
    static TouchPhase PhaseOf(int fingerId) {
        for (const Touch& touch : Input::touches()) {
            if (touch.fingerId == fingerId) {
                return touch.phase;
            }
        }
        ADD_FAILURE() << "no touch " << fingerId;
        return TouchPhase::kCanceled;
    }

    testing::TestWorld test;
};

TEST_F(InputTest, TouchesMoveThroughTheirPhasesFrameByFrame) {
    InputFeed::TouchDown(3, 100, 200);
    test.Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // The argument is an index into the current touches, not the finger id, which is 3 here.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kBegan);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0.0f));
    // The touch also drives mouse button 0 and the mouse position.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));

    InputFeed::TouchMove(3, 110, 190);
    InputFeed::TouchMove(3, 130, 195);  // movements within a frame add up
    test.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kMoved);
    // Measured from the position in the last frame: (130, 195) less (100, 200).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -5));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    test.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kStationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0.0f));

    InputFeed::TouchUp(3, 130, 195);
    test.Frames(1);
    // An ended touch is still listed for one frame, so its release can be seen, and is gone in the
    // next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kEnded);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    test.Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreSeenInTwo) {
    InputFeed::TouchDown(1, 10, 10);
    // The release is held back a frame, so the touch is seen as begun before it is seen as ended.
    InputFeed::TouchUp(1, 10, 10);
    InputFeed::TouchDown(2, 20, 20);
    test.Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(PhaseOf(1), TouchPhase::kBegan);
    EXPECT_EQ(PhaseOf(2), TouchPhase::kBegan);
    test.Frames(1);
    EXPECT_EQ(PhaseOf(1), TouchPhase::kEnded);
    EXPECT_EQ(PhaseOf(2), TouchPhase::kStationary);
    InputFeed::TouchCancel(2);
    test.Frames(1);
    EXPECT_EQ(PhaseOf(2), TouchPhase::kCanceled);
    // Finger 1 has dropped out, while the cancelled finger 2 is still listed for this frame.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, MouseButtonsAreAFingerAndALookDragOnTheRightHalf) {
    InputFeed::MouseMove(50, 60);
    InputFeed::MouseButton(0, true);
    test.Frames(1);
    EXPECT_EQ(PhaseOf(finger::kMouse), TouchPhase::kBegan);
    InputFeed::MouseButton(0, false);

    InputFeed::MouseButton(1, true);
    test.Frames(1);
    // The release of the left button arrives in this same frame, so its touch may still be listed;
    // the look touch is the last one.
    const Touch look = Input::GetTouch(Input::touchCount() - 1);
    EXPECT_EQ(look.fingerId, finger::kMouseLook);
    EXPECT_GT(look.position.x, Screen::width() / 2.0f);  // wherever the mouse is

    // However far the mouse travels, the drag stays on the right half and carries the movement.
    for (int frame = 0; frame < 20; ++frame) {
        // Moves 40 left per frame, from x = 50 to -750 after 20 frames. That is 800 in all, more
        // than the 500 of the right half, so the drag cannot simply follow the mouse.
        InputFeed::MouseMove(50.0f - 40.0f * static_cast<float>(frame + 1), 60);
        test.Frames(1);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(-40, 0)) << "frame " << frame;
        EXPECT_GT(Input::GetTouch(0).position.x, Screen::width() / 2.0f);
    }
    InputFeed::MouseButton(1, false);
    test.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kEnded);
}

TEST_F(InputTest, TheWalkingAxesComeFromScriptStickOrKeys) {
    struct Case {
        std::vector<KeyCode> keys;
        Vec2 expected;
    };
    // One over the square root of two: two keys held together give a vector of length 1, not 1.41.
    const float diagonal = 0.70710678f;
    const Case cases[] = {
        {{}, {0, 0}},
        {{KeyCode::kW}, {0, 1}},
        {{KeyCode::kDownArrow}, {0, -1}},
        {{KeyCode::kA, KeyCode::kD}, {0, 0}},
        {{KeyCode::kW, KeyCode::kD}, {diagonal, diagonal}},
        {{KeyCode::kLeftArrow, KeyCode::kS}, {-diagonal, -diagonal}},
    };
    for (const Case& c : cases) {
        for (KeyCode key : c.keys) {
            InputFeed::Key(key, true);
        }
        test.Frames(1);
        const Vec2 axis = Input::movementAxis();
        EXPECT_NEAR(axis.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(axis.y, c.expected.y, 1e-5f);
        // Lets go of the keys and steps a frame, so that one case does not carry over into the
        // next.
        InputFeed::ReleaseAll();
        test.Frames(1);
    }

    InputFeed::Key(KeyCode::kW, true);
    InputFeed::GamepadAxis(GamepadAxis::kLeftX, -0.5f);
    test.Frames(1);
    // The held W key would give y = 1; a y of 0 shows that the stick replaces the keys and is not
    // added to them.
    EXPECT_EQ(Input::movementAxis(), Vec2(-0.5f, 0.0f));  // a stick off centre beats the keys
    InputFeed::HoldJoystick(Vec2(0.3f, 2.0f));
    EXPECT_NEAR(glm::length(Input::movementAxis()), 1.0f, 1e-5f);  // a script beats both, clamped
    // An empty value ends the script's hold, and the stick, still off centre, takes over again.
    InputFeed::HoldJoystick(std::nullopt);
    EXPECT_EQ(Input::movementAxis(), Vec2(-0.5f, 0.0f));
}

// A press and release within one frame are spread over two, so a quick tap is not lost.
TEST_F(InputTest, KeysChangeOncePerFrame) {
    InputFeed::Key(KeyCode::kSpace, true);
    InputFeed::Key(KeyCode::kSpace, false);
    test.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::kSpace));
    EXPECT_TRUE(Input::GetKey(KeyCode::kSpace));
    test.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::kSpace));
    EXPECT_FALSE(Input::GetKey(KeyCode::kSpace));
}

TEST_F(InputTest, TheRightStickDragsTheLookArea) {
    InputFeed::GamepadAxis(GamepadAxis::kRightX, 1.0f);
    // Two frames, because a touch has no movement to report in the frame where it begins.
    test.Frames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, finger::kStickLook);
    EXPECT_GT(Input::GetTouch(0).deltaPosition.x, 0.0f);
    InputFeed::GamepadAxis(GamepadAxis::kRightX, 0.05f);  // inside the dead zone
    test.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kEnded);
}

}  // namespace
}  // namespace tollip
