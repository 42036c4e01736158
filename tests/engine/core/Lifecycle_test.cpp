/*
 * Checks when behaviours receive their hooks and how coroutines wait, nest and end. Behaviours
 * append to a shared log, the tests step the world by frames or seconds, and the log is then
 * compared, so order counts as much as content. The first half builds objects in code and logs to
 * gCalls; the second also loads them from JSON and logs through HookRecorder to gHooks. Both logs
 * are globals, so each fixture clears its own before a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

std::vector<std::string> gCalls;

class Recorder : public Behaviour {
  public:
    std::string label;
    void Awake() override { gCalls.push_back(label + ".Awake"); }
    void OnEnable() override { gCalls.push_back(label + ".OnEnable"); }
    void Start() override { gCalls.push_back(label + ".Start"); }
    void Update() override { gCalls.push_back(label + ".Update"); }
    void OnDisable() override { gCalls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(label + ".OnDestroy"); }
};

class Sequencer : public Behaviour {
  public:
    // Runs up to its first wait inside StartCoroutine. Awaiting Nested suspends this sequence
    // until the inner one ends, and it then goes on in the same frame.
    Coroutine Run() {
        gCalls.push_back("seq.begin");
        co_await WaitForSeconds(1.0);
        gCalls.push_back("seq.after1s");
        co_await Nested();
        gCalls.push_back("seq.end");
    }
    Coroutine Nested() {
        co_await NextFrame();
        gCalls.push_back("seq.nested");
    }
};

// The label is set only after AddComponent returns, so a hook run while adding would log an empty
// one. Adding below an inactive parent avoids that.
Recorder* AddRecorder(GameObject* object, const std::string& label) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->label = label;
    return recorder;
}

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { gCalls.clear(); }
    testing::TestWorld test;
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartOnce) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    // The child is active itself but not in the hierarchy, so its hooks wait for the parent.
    GameObject* child = GameObject::Create("Child", &parent->transform());
    Recorder* recorder = AddRecorder(child, "child");
    EXPECT_TRUE(gCalls.empty());  // inactive parent: nothing wakes

    parent->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    test.Frames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start",
                                                "child.Update", "child.Update"}));
    gCalls.clear();
    // Switching off and on again repeats neither Awake nor Start.
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    test.Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.Update"}));

    gCalls.clear();
    Object::Destroy(parent);
    EXPECT_TRUE(gCalls.empty());  // takes effect at the end of the frame
    // Taken after Destroy but before the frame ends, while the object still exists, so the handle
    // can be seen turning null.
    const Ref<Recorder> handle(recorder);
    test.Frames(1);
    // An object marked for destruction still gets this frame's Update before it is disabled and
    // destroyed.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.Update", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, SequencesWaitAndEndWithTheirObject) {
    GameObject* object = GameObject::Create("Runner");
    auto* sequencer = object->AddComponent<Sequencer>();
    sequencer->StartCoroutine(sequencer->Run());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"seq.begin"}));
    // 54 frames of a sixtieth of a second, short of the one-second wait, so only the first entry
    // is there.
    test.Seconds(0.9f);
    EXPECT_EQ(gCalls.size(), 1u);
    int frames = 0;
    // Steps one frame at a time because rounding may move the end of the wait by a frame. About 6
    // are needed; the limit of 20 keeps a broken wait from looping forever.
    while (gCalls.size() < 2 && frames < 20) {
        test.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(Time::time(), 1.0f, 1.5f / 60.0f);
    EXPECT_EQ(gCalls.back(), "seq.after1s");
    // One frame is enough for both entries: the nested sequence wakes, ends, and its caller runs
    // on at once.
    test.Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"seq.begin", "seq.after1s", "seq.nested", "seq.end"}));

    gCalls.clear();
    sequencer->StartCoroutine(sequencer->Run());
    sequencer->SetEnabled(false);  // disabling alone keeps it running
    // With a scale of zero the two seconds add no scaled time, so the one-second wait makes no
    // progress.
    Time::SetTimeScale(0.0f);
    test.Seconds(2.0f);
    EXPECT_EQ(gCalls.size(), 1u);  // scaled waits freeze
    Time::SetTimeScale(1.0f);
    // 80 frames are about 1.33 seconds, enough for the whole wait to pass at normal speed.
    for (int frame = 0; frame < 80 && gCalls.size() < 2; ++frame) {
        test.Frames(1);
    }
    EXPECT_EQ(gCalls.back(), "seq.after1s");
    // The sequence now waits for the next frame inside Nested, so without the deactivation the
    // following step would log "seq.nested".
    object->SetActive(false);  // deactivation ends it
    test.Frames(3);
    EXPECT_EQ(gCalls.back(), "seq.after1s");
    EXPECT_EQ(test.world().runningCoroutineCount(), 0);
}

// Sequences nested thousands deep, some waiting at the bottom and some running straight through:
// each link hands over to the next without growing the stack, and every level goes on in order.
class DeepSequencer : public Behaviour {
  public:
    // Levels begun and levels finished; the gap between them is the number of levels still
    // suspended.
    int entered = 0;
    int left = 0;
    // A depth of 3000 makes 3001 levels, since depth 0 is a level too. Each level counts itself as
    // left only after the one below it has ended.
    Coroutine Dive(int depth, bool waitAtBottom) {
        entered += 1;
        if (depth > 0) {
            co_await Dive(depth - 1, waitAtBottom);
        } else if (waitAtBottom) {
            co_await NextFrame();
        }
        left += 1;
    }
};

TEST_F(LifecycleTest, DeeplyNestedSequencesRunThroughInOrder) {
    struct Case {
        int depth;
        bool waitAtBottom;
    };
    for (const Case row : {Case{3000, false}, Case{3000, true}, Case{1, true}}) {
        GameObject* object = GameObject::Create("Deep");
        auto* sequencer = object->AddComponent<DeepSequencer>();
        // Without a wait all levels are finished before StartCoroutine returns. With one, all are
        // entered and none has left until a frame passes.
        const CoroutineHandle handle =
            sequencer->StartCoroutine(sequencer->Dive(row.depth, row.waitAtBottom));
        EXPECT_EQ(sequencer->entered, row.depth + 1) << row.depth;
        EXPECT_EQ(sequencer->left, row.waitAtBottom ? 0 : row.depth + 1) << row.depth;
        test.Frames(2);
        EXPECT_EQ(sequencer->left, row.depth + 1) << row.depth;
        EXPECT_FALSE(handle.IsRunning());
        // Destruction happens at the end of a frame, hence the extra frame; the next row gets a
        // new object with its counters at zero.
        Object::Destroy(object);
        test.Frames(1);
    }
}

}  // namespace
}  // namespace tollip

namespace tollip::testing {
namespace {

class LifecycleOfLoadedObjects : public ::testing::Test {
  protected:
    // A step longer than a frame, so the first frame has none and the hooks read in frame order.
    void SetUp() override {
        gHooks.clear();
        Time::SetFixedDeltaTime(0.02f);
    }
    TestWorld test;
};

TEST_F(LifecycleOfLoadedObjects, NestedActiveAndInactiveObjectsWakeInFileOrder) {
    const std::vector<GameObject*> roots = test.LoadObjects(R"([
      { "name": "A", "components": [ { "type": "HookRecorder", "label": "A" } ], "children": [
        { "name": "A1", "active": false, "components": [ { "type": "HookRecorder", "label": "A1" } ],
          "children": [ { "name": "A1a", "components": [ { "type": "HookRecorder", "label": "A1a" } ] } ] },
        { "name": "A2", "components": [ { "type": "HookRecorder", "label": "A2", "enabled": false } ] } ] },
      { "name": "B", "components": [ { "type": "HookRecorder", "label": "B" } ] }
    ])");
    // Only the top-level objects are returned, A and B; the fatal check guards the use of roots[0]
    // below.
    ASSERT_EQ(roots.size(), 2u);
    // A disabled behaviour wakes but is not enabled; an inactive branch stays asleep.
    EXPECT_EQ(TakeHooks(), (Hooks{"A.Awake", "A.OnEnable", "A2.Awake", "B.Awake", "B.OnEnable"}));
    // The phases run across all objects: every Start, then every Update, then every LateUpdate. A2
    // is disabled and takes part in none.
    test.Frames(1);
    EXPECT_EQ(TakeHooks(),
              (Hooks{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));

    GameObject* a = roots[0];
    // Find reaches A1 although it is still inactive.
    GameObject* a1 = &a->transform().Find("A1")->gameObject();
    // A1a was active all along and only held back by its parent, so it wakes too, after A1 has
    // finished both of its hooks.
    a1->SetActive(true);
    EXPECT_EQ(TakeHooks(), (Hooks{"A1.Awake", "A1.OnEnable", "A1a.Awake", "A1a.OnEnable"}));

    // A2 has no entry here or on reactivation, because its behaviour is still disabled. A1 keeps
    // its own active flag, which is why it comes back with A.
    a->SetActive(false);
    EXPECT_EQ(TakeHooks(), (Hooks{"A.OnDisable", "A1.OnDisable", "A1a.OnDisable"}));
    EXPECT_FALSE(a1->activeInHierarchy());
    EXPECT_TRUE(a1->activeSelf());
    a->SetActive(true);
    EXPECT_EQ(TakeHooks(), (Hooks{"A.OnEnable", "A1.OnEnable", "A1a.OnEnable"}));

    // Awake already ran at load, disabled or not, so only OnEnable follows.
    a->transform().Find("A2")->gameObject().GetComponent<HookRecorder>()->SetEnabled(true);
    EXPECT_EQ(TakeHooks(), (Hooks{"A2.OnEnable"}));
    test.Frames(2);
    // Start once each: A1, A1a and A2 for the first time; A and B never again.
    const Hooks frames = TakeHooks();
    // Counted by name instead of compared whole, since a FixedUpdate may fall among these frames:
    // its step of 0.02 seconds is longer than one frame but shorter than two.
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "A.Start"), 0);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "A1.Start"), 1);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "A2.Start"), 1);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "A2.Update"), 2);
}

// Destroys its target and itself in its first Update.
class Destroyer : public HookRecorder {
  public:
    GameObject* target = nullptr;
    // Static, so it outlives the object and shows that a handle kept beyond the world's objects
    // still turns null.
    static inline Ref<Destroyer> instance;
    void Update() override {
        // Logs the update first, so the entry precedes those of the destruction.
        HookRecorder::Update();
        Object::Destroy(target);
        Object::Destroy(&gameObject());
    }
};

TEST_F(LifecycleOfLoadedObjects, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    GameObject* victim = GameObject::Create("Victim");
    auto* victimRecorder = victim->AddComponent<HookRecorder>();
    victimRecorder->label = "victim";
    GameObject* killer = GameObject::Create("Killer");
    auto* destroyer = killer->AddComponent<Destroyer>();
    destroyer->label = "killer";
    destroyer->target = victim;
    Destroyer::instance = Ref<Destroyer>(destroyer);
    // One handle each to the object, an added component and its transform: destroying the object
    // must clear all three.
    const Ref<GameObject> victimHandle(victim);
    const Ref<HookRecorder> recorderHandle(victimRecorder);
    const Ref<Transform> transformHandle(&victim->transform());
    // Drops what was logged during setup, before the labels were set.
    TakeHooks();

    test.Frames(1);
    const Hooks frame = TakeHooks();
    // Both still update and late-update in this frame; the destroys come after.
    const Hooks expectedTail{"victim.OnDisable", "victim.OnDestroy", "killer.OnDisable", "killer.OnDestroy"};
    // Guards the step of four entries back from the end. The victim was destroyed first, so its
    // hooks lead the tail.
    ASSERT_GE(frame.size(), expectedTail.size());
    EXPECT_EQ(Hooks(frame.end() - 4, frame.end()), expectedTail);
    EXPECT_NE(std::find(frame.begin(), frame.end(), "victim.LateUpdate"), frame.end());

    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(recorderHandle);
    EXPECT_FALSE(transformHandle);
    EXPECT_FALSE(Destroyer::instance) << "a static slot reads null too";
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
    test.Frames(2);
    EXPECT_TRUE(TakeHooks().empty());
}

}  // namespace
}  // namespace tollip::testing
