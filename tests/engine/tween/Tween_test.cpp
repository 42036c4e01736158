/*
 * Tests code-driven tweens by stepping a TestWorld through frames of 1/60 s and comparing values
 * with results worked out by hand. A test creates a target, starts a tween through a Tween
 * function, chains its settings onto the returned handle, runs frames and then checks the value,
 * the handle and the callback counts. Durations are chosen to fall on whole frames, so 30 frames
 * are half a second and the ends can often be compared exactly. The cases cover easing, loops,
 * speed-based timing, paths, jumps, killing, time scale and writes to single axes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

// The time one Frames(1) advances at normal time scale, used where a test expects exactly one
// frame of travel.
constexpr float kFrame = 1.0f / 60.0f;

// Compares each axis separately. A tolerance of 0 demands exact equality, which tests use to show
// that a tween lands on its target without rounding.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
  protected:
    Transform& MakeTransform(const Vec3& at = Vec3(0.0f)) {
        GameObject* object = GameObject::Create("Mover");
        object->transform().SetPosition(at);
        return object->transform();
    }
    // Frames until the handle's tween has ended; -1 when it is still running after `limit`.
    int FramesUntilDone(const TweenHandle& handle, int limit = 100000) {
        // A frame runs before each check, so even a tween that has already ended gives 1. Callers
        // that ran frames beforehand add them to the result.
        for (int frame = 1; frame <= limit; ++frame) {
            test.Frames(1);
            if (!handle.IsActive()) {
                return frame;
            }
        }
        return -1;
    }

    testing::TestWorld test;
};

TEST_F(TweenTest, MoveUsesOutQuadByDefaultAndEndsOnTarget) {
    Transform& mover = MakeTransform();
    bool completed = false;
    const TweenHandle handle =
        TweenMove(mover, Vec3(8.0f, 0.0f, 0.0f), 1.0f).OnComplete([&] { completed = true; });
    test.Frames(30);  // half the duration: OutQuad has gone three quarters of the way
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, and 0.75 * 8 = 6.
    EXPECT_NEAR(mover.position().x, 6.0f, 1e-3f);
    EXPECT_TRUE(handle.IsActive());
    test.Frames(30);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(handle.IsActive());
    ExpectNear(mover.position(), {8.0f, 0.0f, 0.0f}, 0.0f);
}

// Starts its tween from inside Update, once, so the test can see whether a tween advances in the
// very frame that made it.
class Starter : public Behaviour {
  public:
    float value = 0.0f;
    bool made = false;
    void Update() override {
        if (!made) {
            made = true;
            TweenFloat(
                this, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear);
        }
    }
};

TEST_F(TweenTest, TweensMadeDuringAFrameFirstAdvanceInTheNext) {
    auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
    test.Frames(1);  // made in Update, before the animate moment of this very frame
    EXPECT_EQ(starter->value, 0.0f);
    test.Frames(1);
    EXPECT_NEAR(starter->value, kFrame, 1e-5f);

    // A tween made in a completion callback waits for the next frame too, so chained moves
    // do not skip a frame's worth of travel.
    Transform& mover = MakeTransform();
    // A value the mover cannot reach here, so a callback that failed to run is told apart from one
    // that ran at 0.
    float atChain = -1.0f;
    TweenHandle second;
    TweenMoveX(mover, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        second = TweenMoveX(mover, 2.0f, 0.5f).SetEase(Ease::Linear);
        atChain = mover.position().x;
    });
    test.Frames(30);
    // The first move ends on frame 30 and its callback starts the second, which must not move yet.
    // Frame 31 then adds 1 unit / 0.5 s * 1/60 s = 0.033.
    EXPECT_FLOAT_EQ(atChain, 1.0f);
    EXPECT_FLOAT_EQ(mover.position().x, 1.0f);
    test.Frames(1);
    EXPECT_NEAR(mover.position().x, 1.0f + 2.0f * kFrame, 1e-4f);
}

// One row of the loop table: how to loop, and the value expected part-way and after the last loop.
struct LoopCase {
    LoopType type;
    int loops;
    float atOneAndAHalf;  // seconds into a linear 0 -> 1 tween of 1 s per loop
    float atEnd;
};

TEST_F(TweenTest, LoopTypesRepeatReverseOrAccumulate) {
    // At 1.5 s each tween is half way through its second pass. Restart is at 0.5 again, Yoyo is
    // coming back from 1 and also at 0.5, and Incremental has added half to the 1 already gained.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 0.5f, 1.0f},
        {LoopType::Yoyo, 2, 0.5f, 0.0f},  // there and back: ends where it started
        {LoopType::Yoyo, 3, 0.5f, 1.0f},
        {LoopType::Incremental, 3, 1.5f, 3.0f},
    };
    for (const LoopCase& c : cases) {
        // Makes one number of type and count, so a failure shows which row it came from.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float value = 0.0f;
        int completions = 0;
        // The lambdas refer to locals of this pass, so the tween has to end before the pass does.
        // It has no target object, hence the nullptr.
        const TweenHandle handle =
            TweenFloat(
                nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear)
                .SetLoops(c.loops, c.type)
                .OnComplete([&] { ++completions; });
        test.Frames(90);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-3f);
        EXPECT_EQ(handle.CompletedLoops(), 1);
        // Longer than what is left: with 3 loops, 1.5 s remain and 3 s are run. OnComplete must
        // still have fired once for the whole tween, not once per loop.
        test.Seconds(static_cast<float>(c.loops));
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(handle.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingAndNeverCompletes) {
    Transform& mover = MakeTransform();
    bool completed = false;
    const TweenHandle handle =
        TweenLocalMoveY(mover, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // 10 s / 0.5 s makes 20 passes.
    test.Seconds(10.0f);  // an even number of passes: back at the bottom
    EXPECT_NEAR(mover.localPosition().y, 0.0f, 1e-3f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_FALSE(completed);
}

// With SetSpeedBased the last argument is degrees per second, not seconds: 90 / 40 = 2.25 s, or
// 135 frames.
TEST_F(TweenTest, SpeedBasedRotationTakesAngleOverSpeed) {
    Transform& leaf = MakeTransform();
    const TweenHandle handle =
        TweenLocalRotate(leaf, Vec3(0.0f, 90.0f, 0.0f), 40.0f).SetSpeedBased().SetEase(Ease::Linear);
    // The duration is read only after a frame has run, and that frame is the 1 added to the count
    // below.
    test.Frames(1);
    EXPECT_NEAR(handle.Duration(), 2.25f, 1e-4f);
    const int frames = 1 + FramesUntilDone(handle);
    EXPECT_EQ(frames, 135);  // 2.25 s of 1/60 s frames
    EXPECT_NEAR(leaf.localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenTest, RotationTurnsTheShortestWay) {
    Transform& leaf = MakeTransform();
    // From 350 to 10 is 20 degrees through 0 but 340 the other way, so a plain blend of the
    // numbers would be at 180 half way.
    leaf.SetLocalEulerAngles(Vec3(0.0f, 350.0f, 0.0f));
    TweenLocalRotate(leaf, Vec3(0.0f, 10.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    test.Frames(30);
    // Through 0, not through 180: half way is straight ahead.
    EXPECT_LT(AngleBetween(leaf.localRotation(), kIdentityRotation), 0.01f);
}

TEST_F(TweenTest, SpeedBasedPathTakesLengthOverSpeedThroughEveryWaypoint) {
    Transform& train = MakeTransform();
    // The path begins at the train's own position, the origin, which is not in the list: 50 + 60 =
    // 110 units, and 110 / 22 = 5 s.
    const std::vector<Vec3> track = {{50.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 60.0f}};  // 110 units
    const TweenHandle handle = TweenAlongPath(train, track, 22.0f, PathType::Linear, 10)
                                   .SetSpeedBased()
                                   .SetEase(Ease::Linear)
                                   .SetLookAhead(0.01f);
    test.Frames(1);
    EXPECT_NEAR(handle.Duration(), 5.0f, 1e-4f);
    // 150 frames in total give 2.5 * 22 = 55 units: the 50 of the first leg and 5 of the second.
    test.Frames(149);  // 2.5 s: 55 units along, just round the corner
    ExpectNear(train.position(), {50.0f, 0.0f, 5.0f}, 1e-2f);
    ExpectNear(train.forward(), axis::kForward);  // looking ahead along the second leg
    EXPECT_EQ(1 + 149 + FramesUntilDone(handle), 300);
    ExpectNear(train.position(), track.back());
}

TEST_F(TweenTest, CatmullRomPathPassesThroughItsWaypoints) {
    Transform& bird = MakeTransform();
    const std::vector<Vec3> route = {{4.0f, 0.0f, 4.0f}, {8.0f, 0.0f, 0.0f}, {12.0f, 0.0f, 4.0f}};
    std::vector<Vec3> visited;
    // Records the position after each update, since the curve is judged by the points the bird
    // really visited.
    TweenAlongPath(bird, route, 5.0f, PathType::CatmullRom, 10).SetEase(Ease::Linear).OnUpdate([&] {
        visited.push_back(bird.position());
    });
    test.Seconds(5.0f);
    ExpectNear(bird.position(), route.back(), 0.0f);
    for (const Vec3& waypoint : route) {
        // Starts above any real distance so the first sample replaces it. The three straight legs
        // measure about 17 units, roughly 0.06 per frame over 300 frames, so samples lie close
        // enough together to find each waypoint.
        float closest = 1e9f;
        for (const Vec3& point : visited) {
            closest = std::min(closest, glm::length(point - waypoint));
        }
        EXPECT_LT(closest, 0.2f);  // within one frame's travel
    }
}

TEST_F(TweenTest, JumpPeaksAtMidTimeAndLandsOnItsEnd) {
    // On flat ground the top of the arc is the jump's power above the ground, half way through.
    Transform& body = MakeTransform({0.0f, 1.0f, 0.0f});
    // A jump of power 2, one hop, over 3 s: from a height of 1 it peaks at 3 on frame 90 of 180.
    TweenHandle handle = TweenJump(body, Vec3(6.0f, 1.0f, 0.0f), 2.0f, 1, 3.0f).SetEase(Ease::Linear);
    float highest = -1e9f;
    int highestFrame = 0;
    for (int frame = 1; frame <= 180; ++frame) {
        test.Frames(1);
        // Strictly greater, so an equal height later on would not move the recorded frame.
        if (body.position().y > highest) {
            highest = body.position().y;
            highestFrame = frame;
        }
    }
    EXPECT_NEAR(highest, 3.0f, 1e-4f);
    EXPECT_EQ(highestFrame, 90);
    EXPECT_FALSE(handle.IsActive());
    ExpectNear(body.position(), {6.0f, 1.0f, 0.0f}, 0.0f);

    // Up a slope the hop rides on the straight line: at mid-time, half way up plus the power.
    handle = TweenJump(body, Vec3(0.0f, 3.0f, 0.0f), 2.0f, 1, 3.0f).SetEase(Ease::Linear);
    // From (6, 1) to (0, 3) the middle of the line is (3, 2), and the power of 2 lifts it to (3,
    // 4).
    test.Frames(90);
    ExpectNear(body.position(), {3.0f, 4.0f, 0.0f}, 1e-3f);
    test.Frames(90);
    ExpectNear(body.position(), {0.0f, 3.0f, 0.0f}, 0.0f);
}

// After 15 of 60 frames x is 2.5. Killing with completion jumps to 10 and runs the callback once;
// killing without leaves x where it is and stays silent.
TEST_F(TweenTest, KillWithCompletionRunsTheCallbackAndWithoutDoesNot) {
    struct Case {
        bool complete;
        float expectedX;
        int expectedCalls;
    };
    for (const Case c : {Case{true, 10.0f, 1}, Case{false, 2.5f, 0}}) {
        Transform& mover = MakeTransform();
        int calls = 0;
        TweenHandle handle =
            TweenMoveX(mover, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
        test.Frames(15);
        handle.Kill(c.complete);
        EXPECT_FALSE(handle.IsActive());
        // The freed record is reused at once; the old handle must not reach the new tween.
        const TweenHandle next = TweenScale(mover, 3.0f, 0.5f);
        handle.Kill();
        // Had this reached the new tween, it would loop without end and still be active after the
        // 60 frames, although it lasts only 30.
        handle.SetLoops(-1);
        EXPECT_TRUE(next.IsActive());
        test.Frames(60);
        EXPECT_NEAR(mover.position().x, c.expectedX, 1e-3f);
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_FALSE(next.IsActive());
        EXPECT_FLOAT_EQ(mover.localScale().x, 3.0f);
    }
}

// The first half kills by target and expects both of the cat's tweens to go while the other
// object's runs on. The second destroys the target with tweens still running.
TEST_F(TweenTest, KillingATargetStopsAllItsTweensAndADestroyedTargetEndsThemSilently) {
    Transform& cat = MakeTransform();
    Transform& other = MakeTransform();
    int calls = 0;
    TweenMoveX(cat, 5.0f, 1.0f).OnComplete([&] { ++calls; });
    TweenScale(cat, 2.0f, 1.0f).OnComplete([&] { ++calls; });
    // Needs 60 frames and gets 10 + 60, so it has finished by the last check of this half.
    const TweenHandle untouched = TweenMoveX(other, 5.0f, 1.0f);
    test.Frames(10);
    const Vec3 stoppedAt = cat.position();
    EXPECT_EQ(KillTweens(&cat.gameObject()), 2);  // the scene object stands for its transform
    EXPECT_EQ(CountTweens(&cat), 0);
    test.Frames(60);
    EXPECT_EQ(cat.position(), stoppedAt);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(untouched.IsActive());  // ran to its end

    float value = 0.0f;
    TweenMoveX(other, 9.0f, 1.0f).OnComplete([&] { ++calls; });
    // Writes only to a local, but names `other` as its target, and that alone must end it when the
    // object is destroyed.
    TweenFloat(
        &other, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .OnComplete([&] { ++calls; });
    test.Frames(5);
    Object::Destroy(&other.gameObject());
    // Twice the tweens' length, so a survivor would have completed and raised the count.
    test.Frames(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(test.world().GetSystem<TweenManager>()->liveCount(), 0);
}

TEST_F(TweenTest, DelayedCallsRunInRealTimeUnlessToldOtherwise) {
    int realTime = 0;
    int scaled = 0;
    DelayedCall(1.0f, [&] { ++realTime; });
    DelayedCall(
        1.0f, [&] { ++scaled; }, /*ignoreTimeScale=*/false);
    // At scale 0 only the call that ignores the time scale can come due. The scaled one starts
    // counting when the scale returns to 1.
    Time::SetTimeScale(0.0f);
    test.Seconds(1.1f);
    EXPECT_EQ(realTime, 1);
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1.0f);
    test.Seconds(1.1f);
    EXPECT_EQ(realTime, 1);  // once only
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, ScaledTweensHoldWhileTimeStandsStillAndPauseHoldsOne) {
    Transform& mover = MakeTransform();
    Transform& unscaled = MakeTransform();
    TweenHandle handle = TweenMoveX(mover, 1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween ignore the time scale, so it covers half its way while the
    // other stands still.
    TweenMoveX(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    test.Frames(30);
    EXPECT_EQ(mover.position().x, 0.0f);
    EXPECT_NEAR(unscaled.position().x, 0.5f, 1e-3f);
    Time::SetTimeScale(1.0f);

    // The scale is back at 1 by now, so only the pause can be holding the mover at 0.
    handle.Pause();
    test.Frames(30);
    EXPECT_EQ(mover.position().x, 0.0f);
    EXPECT_FALSE(handle.IsPlaying());
    handle.Play();
    test.Frames(30);
    // The 30 frames since Play give 0.5. The frames spent at scale 0 or paused are not made up.
    EXPECT_NEAR(mover.position().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, RelativeAndPerAxisMovesKeepWhatTheyDoNotTween) {
    Transform& picture = MakeTransform({1.0f, 2.0f, 3.0f});
    // Relative, so 0.5 is added to the starting x: 1 + 0.5 = 1.5. The move lasts 12 frames, and y
    // is changed after 6 to prove that later steps write x alone.
    TweenLocalMoveX(picture, 0.5f, 0.2f).SetRelative();
    test.Frames(6);
    picture.SetLocalPosition(Vec3(picture.localPosition().x, 7.0f, 3.0f));  // someone else moves y
    test.Frames(12);
    ExpectNear(picture.localPosition(), {1.5f, 7.0f, 3.0f}, 1e-5f);
}

TEST_F(TweenTest, ColourTweensGoThroughTheirGetterAndSetter) {
    GameObject* lamp = GameObject::Create("Lamp");
    Color color = Color::White();
    TweenColor(
        lamp, [&] { return color; }, [&](Color c) { color = c; }, Color::Red(), 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(5, LoopType::Restart);
    // 15 frames are half of one 0.5 s loop, and green falls from 1 in white to 0 in red.
    test.Frames(15);
    EXPECT_NEAR(color.g, 0.5f, 1e-3f);
    // The five loops take 2.5 s in all. After a Restart loop ends for the last time the colour
    // stays red and does not snap back to white.
    test.Seconds(3.0f);
    EXPECT_TRUE(color == Color::Red());
}

}  // namespace
}  // namespace tollip
