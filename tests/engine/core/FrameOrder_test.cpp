/*
 * Checks the order of work within a frame and how the time scale affects waits. Recorder
 * components append each hook to a shared log, coroutines add their own entries, and TakeHooks
 * empties the log so that a test can compare just the steps it cares about. Each test therefore
 * clears the setup entries first and then steps the world once. The scene source is made in code,
 * so no content files are involved.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

// Scenes of one object each, made without files: "next" carries a recorder.
class OneObjectScenes final : public SceneSource {
  public:
    int sceneCount() const override { return 2; }
    std::string sceneName(int buildIndex) const override { return "Scene" + std::to_string(buildIndex); }
    // The index is ignored: either scene gets the same single object. One Step does all the work,
    // and its result of 1 reports the load as complete.
    std::unique_ptr<SceneLoadJob> BeginLoad(int, Scene& into) override {
        struct Job final : SceneLoadJob {
            explicit Job(Scene& scene) : into(scene) {}
            float Step() override {
                GameObject* object = World::current().CreateObject("Next", nullptr, &into);
                // The label is set after AddComponent, yet the test expects "next.Awake". Awake
                // must therefore wait until the loading step is over.
                object->AddComponent<HookRecorder>()->label = "next";
                return 1.0f;
            }
            bool failed() const override { return false; }
            const std::string& error() const override { return none; }
            Scene& into;
            std::string none;
        };
        return std::make_unique<Job>(into);
    }
};

class FrameProbe : public HookRecorder {
  public:
    GameObject* doomed = nullptr;
    int updates = 0;
    void Update() override {
        HookRecorder::Update();
        updates += 1;
        // The waits start in the first update, so they resume during the second frame, the one
        // that is compared. The destroy and the scene load are requested in the middle of that
        // frame and must both wait for its end.
        if (updates == 1) {
            StartCoroutine(AfterFixedStep());
            StartCoroutine(AfterUpdates());
        } else if (updates == 2) {
            Object::Destroy(doomed);
            SceneManager::LoadScene(1);
        }
    }
    Coroutine AfterFixedStep() {
        co_await WaitForFixedUpdate();
        gHooks.push_back("fixed-step wait");
    }
    Coroutine AfterUpdates() {
        co_await NextFrame();
        gHooks.push_back("next-frame wait");
        co_await WaitForEndOfFrame();
        gHooks.push_back("end-of-frame wait");
    }
};

TEST(FrameOrder, OneFrameRunsItsPhasesInOrder) {
    TestWorld test;
    test.world().SetSceneSource(std::make_unique<OneObjectScenes>());
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<HookRecorder>()->label = "doomed";
    auto* probe = GameObject::Create("Probe")->AddComponent<FrameProbe>();
    probe->label = "probe";
    probe->doomed = doomed;
    // Stepping by exactly this much gives one FixedUpdate per frame.
    const float oneFixedStep = Time::fixedDeltaTime();
    // Runs Start and the first update, which starts the coroutines; the entries are then dropped.
    test.world().Step(oneFixedStep);
    TakeHooks();

    test.world().Step(oneFixedStep);
    // The doomed object still gets its LateUpdate in the frame that destroys it. The probe goes
    // only afterwards, with its scene, before the new object wakes.
    EXPECT_EQ(TakeHooks(),
              (Hooks{"doomed.FixedUpdate", "probe.FixedUpdate", "fixed-step wait", "doomed.Update",
                     "probe.Update", "next-frame wait", "doomed.LateUpdate", "probe.LateUpdate",
                     "end-of-frame wait", "doomed.OnDisable", "doomed.OnDestroy",  // deferred destroy
                     "probe.OnDisable", "probe.OnDestroy",                         // then the scene change
                     "next.Awake", "next.OnEnable"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scene1");
}

TEST(FrameOrder, StartComesBeforeTheFirstFixedUpdate) {
    TestWorld test;
    test.Frames(1);
    GameObject::Create("Late")->AddComponent<HookRecorder>()->label = "late";
    // Drops what creating the object logged, so the expected list begins with Start.
    TakeHooks();
    test.world().Step(Time::fixedDeltaTime());
    EXPECT_EQ(TakeHooks(), (Hooks{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

class Waiter : public Behaviour {
  public:
    bool resumed = false;
    int fixedUpdates = 0;
    void FixedUpdate() override { fixedUpdates += 1; }
    // The awaiter is a parameter taken by value, so it lives in the coroutine's own frame while
    // the wait is pending.
    Coroutine Wait(detail::WaitAwaiter wait) {
        co_await std::move(wait);
        resumed = true;
    }
};

struct TimeScaleCase {
    const char* name;
    // A function rather than a finished wait, so each wait is made inside its own case, after the
    // world and time scale are set.
    std::function<detail::WaitAwaiter()> wait;
    float timeScale;
    float realSeconds;
    bool resumed;
};

TEST(FrameOrder, TimeScaleHoldsScaledWaitsOnly) {
    // Scaled time is real time multiplied by the scale: 0.6 seconds at scale 2 gives 1.2 and
    // completes a wait of 1, while 1.5 at scale 0.5 gives only 0.75. A wait of zero ends after one
    // frame even when time stands still.
    const TimeScaleCase cases[] = {
        {"scaled wait at scale 0", [] { return WaitForSeconds(1.0); }, 0.0f, 2.0f, false},
        {"real-time wait at scale 0", [] { return WaitForSecondsRealtime(1.0); }, 0.0f, 2.0f, true},
        {"scaled wait at scale 2", [] { return WaitForSeconds(1.0); }, 2.0f, 0.6f, true},
        {"scaled wait at scale 0.5", [] { return WaitForSeconds(1.0); }, 0.5f, 1.5f, false},
        {"zero wait", [] { return WaitForSeconds(0.0); }, 0.0f, 1.0f / 60.0f, true},
    };
    for (const TimeScaleCase& row : cases) {
        TestWorld test;
        auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
        Time::SetTimeScale(row.timeScale);
        waiter->StartCoroutine(waiter->Wait(row.wait()));
        test.Seconds(row.realSeconds);
        EXPECT_EQ(waiter->resumed, row.resumed) << row.name;
        if (row.timeScale == 0.0f) {
            EXPECT_EQ(waiter->fixedUpdates, 0) << row.name << ": no fixed steps while time stands still";
        }
        // The scale is set through a static call, so it is put back before the next case.
        Time::SetTimeScale(1.0f);
    }
}

}  // namespace
}  // namespace tollip::testing
