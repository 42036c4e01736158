#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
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
    GameObject* child = GameObject::Create("Child", &parent->transform());
    Recorder* recorder = AddRecorder(child, "child");
    EXPECT_TRUE(gCalls.empty());  // inactive parent: nothing wakes

    parent->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    test.Frames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start",
                                                "child.Update", "child.Update"}));
    gCalls.clear();
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    test.Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.Update"}));

    gCalls.clear();
    Object::Destroy(parent);
    EXPECT_TRUE(gCalls.empty());  // takes effect at the end of the frame
    const Ref<Recorder> handle(recorder);
    test.Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.Update", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, SequencesWaitAndEndWithTheirObject) {
    GameObject* object = GameObject::Create("Runner");
    auto* sequencer = object->AddComponent<Sequencer>();
    sequencer->StartCoroutine(sequencer->Run());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"seq.begin"}));
    test.Seconds(0.9f);
    EXPECT_EQ(gCalls.size(), 1u);
    int frames = 0;
    while (gCalls.size() < 2 && frames < 20) {
        test.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(Time::time(), 1.0f, 1.5f / 60.0f);
    EXPECT_EQ(gCalls.back(), "seq.after1s");
    test.Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"seq.begin", "seq.after1s", "seq.nested", "seq.end"}));

    gCalls.clear();
    sequencer->StartCoroutine(sequencer->Run());
    sequencer->SetEnabled(false);  // disabling alone keeps it running
    Time::SetTimeScale(0.0f);
    test.Seconds(2.0f);
    EXPECT_EQ(gCalls.size(), 1u);  // scaled waits freeze
    Time::SetTimeScale(1.0f);
    for (int frame = 0; frame < 80 && gCalls.size() < 2; ++frame) {
        test.Frames(1);
    }
    EXPECT_EQ(gCalls.back(), "seq.after1s");
    object->SetActive(false);  // deactivation ends it
    test.Frames(3);
    EXPECT_EQ(gCalls.back(), "seq.after1s");
    EXPECT_EQ(test.world().runningCoroutineCount(), 0);
}

}  // namespace
}  // namespace tollip
