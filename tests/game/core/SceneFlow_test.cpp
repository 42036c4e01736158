/*
 * Runs scene changes through SceneData, and the switch to play view through Menu, with loads whose
 * progress is scripted frame by frame. ScriptedScenes stands in as the world's scene source:
 * starting a load builds the scene's objects at once and returns a job that hands out the listed
 * progress values. The tests then advance frames or seconds and check the loading text, the panel,
 * the active scene and which loader is still alive. The menu test needs no scene source; it taps a
 * button and reads the activation order from a shared list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/EventBus.h"
#include "game/core/SceneData.h"
#include "game/ui/Menu.h"
#include "tests/engine/ui/UiFixture.h"

namespace tollip::game {
namespace {

// Scenes made by code, each load reporting a scripted progress per frame.
class ScriptedScenes final : public SceneSource {
  public:
    struct Entry {
        std::string name;
        std::vector<float> steps;  // job progress per frame; the last must be 1
        std::function<void(World&, Scene&)> build;
    };
    explicit ScriptedScenes(std::map<int, Entry> scenes) : scenes_(std::move(scenes)) {}

    int sceneCount() const override { return static_cast<int>(scenes_.size()); }
    // Looking up an index that has no entry throws, here and in BeginLoad.
    std::string sceneName(int index) const override { return scenes_.at(index).name; }
    std::unique_ptr<SceneLoadJob> BeginLoad(int index, Scene& into) override {
        const Entry& entry = scenes_.at(index);
        // The objects are made before the job takes its first step, so progress only delays the
        // handover. A null build leaves the scene empty, as for Home.
        if (entry.build) {
            entry.build(World::current(), into);
        }
        // The job gets its own copy of the steps, so loading the same scene again replays them
        // from the first.
        return std::make_unique<Job>(entry.steps);
    }

  private:
    class Job final : public SceneLoadJob {
      public:
        explicit Job(std::vector<float> steps) : steps_(std::move(steps)) {}
        // Past the end of the list it keeps reporting 1, so extra steps are harmless and an empty
        // list is complete at once.
        float Step() override { return next_ < steps_.size() ? steps_[next_++] : 1.0f; }
        bool failed() const override { return false; }
        const std::string& error() const override { return error_; }

      private:
        std::vector<float> steps_;
        size_t next_ = 0;
        // Kept as a member because error() returns a reference, which must outlive the call.
        std::string error_;
    };
    std::map<int, Entry> scenes_;
};

// A splash scene: the loader with its panel and progress text beneath it.
SceneData* BuildSplash(World& world, Scene& scene) {
    GameObject* root = world.CreateObject("SceneData", nullptr, &scene);
    GameObject* panel = world.CreateObject("content", &root->transform(), &scene);
    GameObject* text = world.CreateObject("txtLoading", &panel->transform(), &scene);
    panel->SetActive(false);
    auto* loader = root->AddComponent<SceneData>();
    // Both references are filled only after AddComponent returns, so loader code that runs inside
    // that call finds them unset.
    loader->content = Ref<GameObject>(panel);
    loader->txtLoading = Ref<Text>(text->AddComponent<Text>());
    return loader;
}

class SceneFlowTest : public ::testing::Test {
  protected:
    void Install(std::vector<float> homeSteps) {
        // Splash completes in its first step, which leaves the Home steps as the only progress a
        // test has to choose.
        test.world().SetSceneSource(std::make_unique<ScriptedScenes>(std::map<int, ScriptedScenes::Entry>{
            {0, {"Splash", {1.0f}, [](World& w, Scene& s) { BuildSplash(w, s); }}},
            {1, {"Home", std::move(homeSteps), nullptr}},
        }));
    }
    // The text after each frame, consecutive repeats folded, until `frames` have run.
    std::vector<std::string> RunRecordingText(const SceneData& loader, int frames) {
        std::vector<std::string> seen{loader.txtLoading->text};
        for (int i = 0; i < frames; ++i) {
            test.Frames(1);
            if (loader.txtLoading && loader.txtLoading->text != seen.back()) {
                seen.push_back(loader.txtLoading->text);
            }
        }
        return seen;
    }

    testing::TestWorld test;
};

TEST(SceneDataText, ProgressIsTruncatedAndNeverReaches90BelowTheHold) {
    struct Case {
        float progress;
        const char* text;
    };
    // 0.899 is 89.9 percent: rounding would show 90, truncation shows 89.
    const Case cases[] = {
        {0.0f, "Loading 0%"},
        {0.45f, "Loading 45%"},
        {0.899f, "Loading 89%"},
        {std::nextafter(0.9f, 0.0f), "Loading 89%"},  // the float product would round to 90
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneData::LoadingText(c.progress), c.text) << c.progress;
    }
}

TEST_F(SceneFlowTest, PublishedLoadSceneCountsUpThenActivatesOneFrameAfter100) {
    Install({0.5f, 0.9988889f, 1.0f});  // async progress 0.45, 0.899, then held at 0.9
    SceneData* loader = BuildSplash(test.world(), test.world().activeScene());
    const Ref<GameObject> panel = loader->content;

    // The panel must appear during the push itself, since no frame runs before the check.
    EventManager::Instance().Push(EventKey::LoadScene, {Argument(std::string("Home"))});
    EXPECT_TRUE(panel->activeSelf());

    std::vector<std::string> seen{loader->txtLoading->text};
    int framesAfter100 = -1;
    // The limit of 20 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 20 && test.world().activeScene().name() != "Home"; ++frame) {
        test.Frames(1);
        if (loader->txtLoading->text != seen.back()) {
            seen.push_back(loader->txtLoading->text);
        }
        // Goes from -1 to 0 on the frame that first shows 100%, then up by one per frame. A final
        // 1 therefore means Home became active on the very next frame.
        if (framesAfter100 >= 0 || seen.back() == "Loading 100%") {
            ++framesAfter100;
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading 0%", "Loading 45%", "Loading 89%", "Loading 100%"}));
    EXPECT_TRUE(test.HasLog("Sync >= 0.9f"));
    EXPECT_EQ(test.world().activeScene().name(), "Home");
    EXPECT_EQ(framesAfter100, 1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SceneFlowTest, SplashWaitsThreeSecondsThenLoadsHomeAndItsLoaderSurvives) {
    Install({0.3f, 0.6f, 1.0f});
    ASSERT_TRUE(test.world().LoadSceneNow(0));
    SceneData* loader = GameObject::Find("SceneData")->GetComponent<SceneData>();
    const Ref<SceneData> handle(loader);

    test.Seconds(2.9f);
    EXPECT_EQ(test.world().activeScene().name(), "Splash");
    EXPECT_FALSE(loader->content->activeSelf());
    // Steps a frame at a time from 2.9 s until the panel shows, so the clock can be checked right
    // where the wait ended; 60 frames is the limit.
    for (int frame = 0; frame < 60 && !loader->content->activeSelf(); ++frame) {
        test.Frames(1);
    }
    EXPECT_TRUE(loader->content->activeSelf());
    EXPECT_GE(Time::time(), 3.0f);  // the game clock, not the machine's
    test.Frames(10);
    EXPECT_EQ(test.world().activeScene().name(), "Home");
    ASSERT_TRUE(handle);
    // The splash scene was replaced, yet the loader lives on because it now belongs to the
    // persistent scene.
    EXPECT_EQ(handle->gameObject().scene(), &test.world().persistentScene());
    EXPECT_FALSE(handle->content->activeSelf());
    EXPECT_EQ(handle->txtLoading->text, "Loading 100%");
}

TEST_F(SceneFlowTest, ReturningToSplashLeavesOneLoaderThatWaitsAgain) {
    Install({1.0f});
    ASSERT_TRUE(test.world().LoadSceneNow(0));
    const Ref<GameObject> first(GameObject::Find("SceneData"));
    test.Seconds(3.5f);
    ASSERT_EQ(test.world().activeScene().name(), "Home");

    ASSERT_TRUE(test.world().LoadSceneNow(0));  // a death goes back to the splash
    test.Frames(1);
    // The older loader is the one that goes; the new splash brings its own, which starts a new
    // wait.
    EXPECT_FALSE(first);
    int loaders = 0;
    for (GameObject* object : test.world().AllObjects()) {
        loaders += object->GetComponent<SceneData>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(loaders, 1);
    // A loader that carried over the time already waited would have left the splash by now. The
    // further second brings the total to 3.5 s, past the three-second wait.
    test.Seconds(2.5f);
    EXPECT_EQ(test.world().activeScene().name(), "Splash");
    test.Seconds(1.0f);
    EXPECT_EQ(test.world().activeScene().name(), "Home");
}

// Writes the order in which objects first become active.
std::vector<std::string> gWoken;
class WakeRecorder final : public Behaviour {
  public:
    void OnEnable() override { gWoken.push_back(gameObject().name()); }
};

TEST(MenuTest, PlayButtonSwitchesToPlayViewInListOrder) {
    // The list is global and outlives a test, so names from an earlier run must be cleared.
    gWoken.clear();
    testing::UiFixture ui;
    GameObject* menuCanvas = ui.canvas;
    auto* btnStart = ui.AddImage("btnStart", menuCanvas, {0.5f, 0.5f}, {0, 0}, {300, 120})
                         ->AddComponent<ButtonEffectLogic>();
    GameObject* cam = GameObject::Create("cam");
    GameObject* player = GameObject::Create("Player");
    GameObject* level = GameObject::Create("Level");
    // Made inactive before the recorder is added, so nothing is recorded until play starts. Player
    // comes before Level here, the reverse of objPlayGame, so the expected order can only come
    // from that list.
    for (GameObject* playPart : {player, level}) {
        playPart->SetActive(false);
        playPart->AddComponent<WakeRecorder>();
    }
    GameObject* menuObject = GameObject::Create("Menu");
    // Kept inactive while its references are set, because Awake needs btnStart in place when it
    // binds.
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<Menu>();
    menu->btnStart = Ref<ButtonEffectLogic>(btnStart);
    menu->objPlayGame = {Ref<GameObject>(level), Ref<GameObject>(player)};
    menu->cam = Ref<GameObject>(cam);
    menu->canvas = Ref<GameObject>(menuCanvas);
    menuObject->SetActive(true);  // Awake binds the buttons

    // Lands on btnStart, which sits at the centre of the canvas.
    ui.Tap({540, 960});
    EXPECT_EQ(gWoken, (std::vector<std::string>{"Level", "Player"}));
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_FALSE(menuCanvas->activeSelf());
}

}  // namespace
}  // namespace tollip::game
