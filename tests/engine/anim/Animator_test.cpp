/*
 * Drives an animator through a test world frame by frame and checks what arrives at a child
 * object, at an event receiver and in a material hook. The fixture builds the animated object
 * inactive, fills in clips and default state, and then activates it, so playback starts with
 * everything in place. Time advances only through the test world's Frames and Seconds, which makes
 * positions and event times predictable. Most tests use the same one-second slide clip.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/MaterialColorHook.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

// Has to match the step of the test world's Frames, where 30 frames make 0.5 s.
constexpr float kFrame = 1.0f / 60.0f;

// Receives the clips' events, as a game behaviour on the animated object would.
class EventLog : public Behaviour {
  public:
    // Keeps the time of each call, so a test can check when an event fired as well as how often.
    std::vector<float> earlyAt;
    std::vector<int> counts;
    void Early() { earlyAt.push_back(Time::time()); }
    void Count(int n) { counts.push_back(n); }
};

// Clips name their event methods as text, so the methods are registered under those names. The
// initialiser of this constant does it before main starts the tests.
const bool kEventLog = TypeRegistry::Register<EventLog>("AnimatorTestEventLog", [](auto& type) {
    type.Method("Early", &EventLog::Early);
    type.Method("Count", &EventLog::Count);
});

// The leaf moves from x = 0 to 2 within one second, so x is twice the clip time: 1 after 30
// frames. Count(7) fires at the very start and Early at the middle.
ClipRef SlideClip(const std::string& name, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, loop);
    clip->AddCurve("Leaf", ClipProperty::kPositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    clip->AddEvent(0.0f, "Count", 7);
    clip->AddEvent(0.5f, "Early");
    return clip;
}

class AnimatorTest : public ::testing::Test {
  protected:
    // An object with a child "Leaf", an event log and an animator with these clips, woken together.
    Animator* MakeAnimated(std::vector<ClipRef> clips, std::string defaultState = {}) {
        root = GameObject::Create("Door");
        // Kept inactive while it is built. The animator starts its default state when it is
        // enabled, and on an active object that would happen before the clips are assigned below.
        root->SetActive(false);
        leaf = &GameObject::Create("Leaf", &root->transform())->transform();
        log = root->AddComponent<EventLog>();
        Animator* animator = root->AddComponent<Animator>();
        animator->clips = std::move(clips);
        animator->defaultState = std::move(defaultState);
        root->SetActive(true);
        return animator;
    }

    testing::TestWorld test;
    GameObject* root = nullptr;
    Transform* leaf = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, EnablingPlaysTheDefaultStateAndADisabledAnimatorHoldsStill) {
    Animator* animator = MakeAnimated({SlideClip("open", false), SlideClip("close", false)}, "close");
    EXPECT_EQ(animator->currentState(), "close");
    // 30 frames are 0.5 s, half of the slide from 0 to 2.
    test.Frames(30);
    EXPECT_NEAR(leaf->localPosition().x, 1.0f, 1e-4f);

    animator->SetEnabled(false);
    test.Frames(30);
    EXPECT_NEAR(leaf->localPosition().x, 1.0f, 1e-4f);  // held where it was

    animator->SetEnabled(true);  // starts the default state afresh
    // One frame after the restart x is 2/60. Had the animator resumed where it stopped, x would be
    // a little above 1.
    test.Frames(1);
    EXPECT_NEAR(leaf->localPosition().x, 2.0f * kFrame, 1e-4f);
    test.Seconds(2.0f);
    EXPECT_NEAR(leaf->localPosition().x, 2.0f, 1e-5f);  // a clip that does not loop holds its end
    EXPECT_TRUE(animator->finished());
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTime) {
    MakeAnimated({SlideClip("swing", true)});
    // 29 frames are about 0.483 s, just short of the event at 0.5 s.
    test.Frames(29);
    EXPECT_TRUE(log->earlyAt.empty());
    test.Frames(1);  // 0.5 s
    ASSERT_EQ(log->earlyAt.size(), 1u);
    EXPECT_NEAR(log->earlyAt[0], 0.5f, 1e-4f);
    test.Seconds(2.1f);  // 2.6 s: passes that began at 0, 1 and 2
    ASSERT_EQ(log->earlyAt.size(), 3u);
    // In later passes the event fires on a frame near its time, so up to one frame of difference
    // is allowed.
    EXPECT_NEAR(log->earlyAt[1], 1.5f, kFrame);
    EXPECT_NEAR(log->earlyAt[2], 2.5f, kFrame);
    EXPECT_EQ(log->counts, (std::vector<int>{7, 7, 7}));  // an event at 0 begins each pass
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopFiresItsEventsOnceAndPlayRestartsIt) {
    Animator* animator = MakeAnimated({SlideClip("throw", false)});
    // Three times the clip's length, so a clip that looped by mistake would have fired its events
    // again.
    test.Seconds(3.0f);
    EXPECT_EQ(log->earlyAt.size(), 1u);
    EXPECT_EQ(log->counts.size(), 1u);

    // Play on the state that has just finished starts it from the beginning, and its events become
    // due once more.
    animator->Play("throw");
    test.Frames(1);
    EXPECT_NEAR(leaf->localPosition().x, 2.0f * kFrame, 1e-4f);
    test.Seconds(1.0f);
    EXPECT_EQ(log->earlyAt.size(), 2u);
    EXPECT_EQ(log->counts.size(), 2u);
}

TEST_F(AnimatorTest, StatesAreNamedByTheirClipsAndUnknownNamesAreReported) {
    Animator* animator = MakeAnimated({SlideClip("open", false), SlideClip("close", false)});
    EXPECT_EQ(animator->clipNames(), (std::vector<std::string>{"open", "close"}));
    EXPECT_FLOAT_EQ(animator->GetClipLength("close"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("nothing"), 0.0f);
    animator->Play("nothing");
    // No default state was given, so the first clip plays, and the request for an unknown name
    // leaves it playing.
    EXPECT_EQ(animator->currentState(), "open");
    EXPECT_TRUE(test.HasLog("no state named 'nothing'"));

    // An event no component answers is reported once, not every pass.
    auto clip = std::make_shared<AnimationClip>("idle", 0.5f, true);
    clip->AddEvent(0.25f, "Nobody");
    // The clip is added after the animator was enabled, so Play has to find clips that join the
    // list later.
    animator->clips.push_back(clip);
    animator->Play("idle");
    // 2 s are four passes of a 0.5 s clip, enough for a repeated report to show up.
    test.Seconds(2.0f);
    int reports = 0;
    for (const LogLine& line : test.logLines()) {
        reports += line.text.find("'Nobody'") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(AnimatorTest, ActiveAndMaterialColourCurvesReachTheirObjects) {
    std::map<const GameObject*, Color> materials;
    SetMaterialColorAccess({[&](GameObject& o, Color& c) {
                                c = materials.count(&o) ? materials[&o] : Color::White();
                                return true;
                            },
                            [&](GameObject& o, const Color& c) {
                                materials[&o] = c;
                                return true;
                            }});
    auto clip = std::make_shared<AnimationClip>("blink", 1.0f, false);
    AnimationCurve off;
    // An infinite leaving slope makes this key a step: the value stays 1 until the next key at 0.5
    // s instead of falling gradually.
    off.AddKey({0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()});
    off.AddKey({0.5f, 0.0f, 0.0f, 0.0f});
    clip->AddCurve("Leaf", ClipProperty::kActive, off);
    clip->AddCurve("Leaf", ClipProperty::kColorG, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    MakeAnimated({clip});
    // 15 frames are 0.25 s: the step still holds, and green has gone a quarter of the way from 1
    // to 0.
    test.Frames(15);
    EXPECT_TRUE(leaf->gameObject().activeSelf());
    EXPECT_NEAR(materials[&leaf->gameObject()].g, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(materials[&leaf->gameObject()].r, 1.0f);  // unkeyed channels keep their value
    test.Frames(15);
    EXPECT_FALSE(leaf->gameObject().activeSelf());
    // The lambdas refer to the local map, so they must be removed before it goes out of scope.
    SetMaterialColorAccess({});
}

}  // namespace
}  // namespace tollip
