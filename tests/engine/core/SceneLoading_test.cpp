/*
 * Exercises scene loading from content files: immediate and asynchronous loads, objects that
 * outlive a load, overlapping loads, failures and the start of a game. The fixture supplies two
 * scenes, opens them as the world's scene source and loads scene 0, so its tests begin with Keeper
 * and Other alive. They then request a load, step frames, and inspect the objects, the hook log
 * and the reported errors. The StartGame test stands apart and creates its own worlds.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/GameStart.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

// A scene of `count` recorded objects under one root.
std::string BigScene(int count) {
    std::string text = R"({ "objects": [ { "name": "Big", "children": [)";
    for (int i = 0; i < count; ++i) {
        // A comma goes before every item but the first, which keeps the JSON valid. The items are
        // numbered from 0, so a count of 1500 ends at Item1499.
        text += std::string(i > 0 ? "," : "") + R"({ "name": "Item)" + std::to_string(i) +
                R"(", "components": [ { "type": "HookRecorder", "label": "big" } ] })";
    }
    return text + "] } ] }";
}

// The order in build.json gives the build indices used below: Main is 0 and Big is 1. Big has 1500
// objects so that its load takes several frames.
const Files kTwoScenes{
    {"build.json", R"({ "scenes": ["scenes/Main.json", "scenes/Big.json"] })"},
    {"scenes/Main.json", R"({ "objects": [
        { "name": "Keeper", "components": [ { "type": "HookRecorder", "label": "keeper" } ],
          "children": [ { "name": "Hat" } ] },
        { "name": "Other", "components": [ { "type": "HookRecorder", "label": "other" } ] } ] })"},
    {"scenes/Big.json", BigScene(1500)},
};

class SceneLoading : public ::testing::Test {
  protected:
    void SetUp() override {
        // The content must be in use before Open, which reads from it.
        content.Use();
        std::vector<LoadError> errors;
        test.world().SetSceneSource(ContentSceneSource::Open(errors));
        ASSERT_TRUE(errors.empty()) << JoinErrors(errors);
        ASSERT_TRUE(test.world().LoadSceneNow(0));
        // Loading scene 0 has already logged its wake-up hooks; the tests count from here.
        gHooks.clear();
    }
    TestWorld test;
    TempContent content{kTwoScenes};
};

TEST_F(SceneLoading, AsynchronousLoadReportsProgressAndHoldsAtNinetyPercent) {
    const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(1);
    // Set before the first frame, so the load has no chance to activate the scene early.
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress(), 0.0f);
    std::vector<float> seen;
    for (int frame = 0; frame < 30; ++frame) {
        test.Frames(1);
        seen.push_back(load->progress());
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Counts the frames strictly between nothing and the hold point; a load done in one go would
    // have none.
    const auto rising = std::count_if(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 0.9f; });
    EXPECT_GE(rising, 3) << "the load is spread over frames";
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(GameObject::Find("Other"), nullptr) << "the old scene plays on meanwhile";
    EXPECT_EQ(GameObject::Find("Big"), nullptr) << "the new one is not yet loaded";
    EXPECT_EQ(std::count(gHooks.begin(), gHooks.end(), "big.Awake"), 0);

    load->allowSceneActivation = true;
    test.Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
    EXPECT_NE(GameObject::Find("Big/Item1499"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Big");
    EXPECT_EQ(std::count(gHooks.begin(), gHooks.end(), "big.Awake"), 1500);
}

TEST_F(SceneLoading, ObjectsMarkedToSurviveALoadSurviveIt) {
    GameObject* keeper = GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    // Called with a component, yet it is the whole object that survives, along with its child Hat.
    Object::DontDestroyOnLoad(keeper->GetComponent<HookRecorder>());
    const Ref<GameObject> other(GameObject::Find("Other"));
    SceneManager::LoadScene(1);
    EXPECT_TRUE(other) << "a load happens at the end of the frame";
    test.Frames(1);
    EXPECT_FALSE(other);
    // The pointer must be the same one, which rules out a copy made by the load.
    ASSERT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_NE(GameObject::Find("Keeper/Hat"), nullptr);
    EXPECT_EQ(keeper->scene(), &test.world().persistentScene());
    EXPECT_EQ(std::count(gHooks.begin(), gHooks.end(), "keeper.OnDestroy"), 0);
    EXPECT_EQ(std::count(gHooks.begin(), gHooks.end(), "other.OnDestroy"), 1);
    // Main has a Keeper of its own, so a lookup by name could now find either one; the check uses
    // the pointer.
    test.world().LoadSceneNow(0);
    EXPECT_EQ(keeper->scene(), &test.world().persistentScene()) << "and every load after";
}

TEST_F(SceneLoading, ALoadWhileAnotherIsInProgressLeavesItIntact) {
    const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(1);
    load->allowSceneActivation = false;
    // Lets the load get under way before another scene is loaded in the middle of it.
    test.Frames(3);
    ASSERT_TRUE(test.world().LoadSceneNow(0));
    test.Frames(30);
    load->allowSceneActivation = true;
    test.Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(GameObject::Find("Big/Item0"), nullptr);
}

TEST_F(SceneLoading, AFailedLoadLeavesTheCurrentSceneAndNamesTheFault) {
    content.Write("scenes/Big.json", "{ \"objects\": [\n { \"name\": 1 } ] }");
    const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(1);
    test.Frames(5);
    // A failed load also counts as done, so isDone alone does not tell success; lastSceneError
    // holds the reason.
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(test.world().lastSceneError().find(
                  "scenes/Big.json:2: object 'GameObject': \"name\" must be a string"),
              std::string::npos)
        << test.world().lastSceneError();
    EXPECT_NE(GameObject::Find("Other"), nullptr);
    // The build list has two scenes, so index 7 is out of range. The request itself reports
    // nothing here; the log is checked after the frame that handles it.
    SceneManager::LoadScene(7);
    test.Frames(1);
    EXPECT_TRUE(test.HasLog("Scene with build index 7 couldn't be loaded"));
    EXPECT_NE(GameObject::Find("Other"), nullptr);
}

TEST(StartGame, RefusesABrokenFirstSceneWithTheLoadersMessage) {
    TestWorld test;
    // This content has no build.json, and the error shows that StartGame then goes to
    // scenes/Main.json.
    const TempContent broken(
        Files{{"scenes/Main.json", "{ \"objects\": [\n { \"components\": [ { \"type\": \"Nope\" } ] } ] }"}});
    broken.Use();
    World world;
    std::string error;
    EXPECT_FALSE(StartGame(world, error));
    EXPECT_NE(error.find("scenes/Main.json:2: object 'GameObject': unknown type 'Nope'"), std::string::npos)
        << error;
    // A refused start leaves no partly built objects behind.
    EXPECT_TRUE(world.AllObjects().empty());

    const TempContent empty(Files{{"build.json", "{ \"scenes\": [] }"}});
    empty.Use();
    World another;
    EXPECT_FALSE(StartGame(another, error));
    // An exact match, although the string still held the previous failure: StartGame replaces the
    // message.
    EXPECT_EQ(error, "build.json lists no scenes");

    // Switches away from the empty build list, which is still in use at this point.
    ASSERT_TRUE(Assets::SetContentRoot(TestWorld::RepositoryContent()));
    World good;
    EXPECT_TRUE(StartGame(good, error)) << error;
    EXPECT_EQ(good.activeScene().buildIndex(), 0);
}

}  // namespace
}  // namespace tollip::testing
