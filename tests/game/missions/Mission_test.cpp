/*
 * Follows single missions from entry to completion: what entering pays and logs, how collected
 * items or action flags finish a mission, and how its fields load from JSON. Entry stores the
 * mission's number, makes it the current mission and switches its collider off. Completion comes
 * with the last needed item or the last flag, and a listener on onComplete counts how often it is
 * raised. The tutorial panel and the banner are built only in tests that look at them.
 */
#include <gtest/gtest.h>

#include "game/core/PrefsData.h"
#include "tests/game/missions/MissionsFixture.h"

namespace tollip::game::testing {
namespace {

using Names = std::vector<std::string>;

TEST_F(MissionsTest, EntryPaysAndLogsOnlyWhenTheNumberGrows) {
    // A new store holds 100 coins, and entry adds 50 only when the id is above the stored number:
    // going from 4 to 5 gives 150. The win is logged for the stored mission, the start for the one
    // entered. Going from 7 back to 3 pays nothing, yet 3 is still stored.
    const struct {
        const char* name;
        int stored;
        int id;
        int coins;
        Names events;
    } cases[] = {
        {"a higher mission", 4, 5, 150, {"mission_4_win", "mission_5_start"}},
        {"the restored mission", 5, 5, 100, {"mission_5_start"}},
        {"a mission skipped earlier", 7, 3, 100, {"mission_3_start"}},
    };
    for (const auto& c : cases) {
        // Each case starts from a new store and an empty event list, or the coins and events of
        // the case before would be counted again.
        PlayerPrefs::UseInMemory();
        ClearEvents();
        Mission* mission = AddMission(c.id);
        PrefsData::CurrentMission(c.stored);
        mission->CollisionPlayer();
        EXPECT_EQ(PrefsData::Coin(), c.coins) << c.name;
        EXPECT_EQ(Events(), c.events) << c.name;
        EXPECT_EQ(PrefsData::CurrentMission(), c.id) << c.name;
        EXPECT_EQ(Mission::current.get(), mission) << c.name;
        EXPECT_FALSE(mission->GetComponent<Collider>()->enabled()) << c.name;
    }
    EXPECT_TRUE(test.HasLog("in Mission_5"));
}

TEST_F(MissionsTest, CountsEachCollectionThenShowsTheBannerAndTheNextStep) {
    LocalizationManager::LoadText(
        "Key,English\nfind_toys,Find the toys\nwell_done,Well done\n"
        "mission_complete,Mission complete\n",
        "test.csv");
    TutorialPanel* panel = AddTutorialPanel();
    GameObject* canvasObject = GameObject::Create("Canvas");
    // Kept off until the banner and its text are linked, so the canvas wakes with both in place.
    canvasObject->SetActive(false);
    auto* canvas = canvasObject->AddComponent<CanvasController>();
    canvas->notifyCompleteMission = Ref<GameObject>(GameObject::Create("Banner", &canvasObject->transform()));
    canvas->notifyCompleteMission->SetActive(false);
    canvas->txtComplete = Ref<Text>(canvas->notifyCompleteMission->AddComponent<Text>());
    canvasObject->SetActive(true);

    Mission* mission = AddMission(1, 4);
    mission->show_count_target = true;
    // The first info is the step shown after entry, and the second takes over when the mission
    // completes. Their contents are localization keys, so the panel must show the English text
    // loaded above.
    mission->infos = {{"find_toys", 1}, {"well_done", -1}};
    int completions = 0;
    mission->onComplete.AddListener([&completions] { ++completions; });
    GameObject* stranger = GameObject::Create("NotNeeded");
    test.Frames(1);

    mission->CollisionPlayer();
    // The step need not appear at once: the test allows it a little over a second.
    test.Seconds(1.05f);
    ASSERT_TRUE(panel->tutorialPanel->activeSelf());
    EXPECT_EQ(panel->textTutorialText->GetComponent<Text>()->text, "Find the toys");
    EXPECT_EQ(panel->text_count->text, "0/4");

    // Each pass hands in one new item among two calls that must not count, so the text reads 1/4,
    // 2/4 and 3/4. Counting calls instead of distinct needed items would give 3/4 after the first
    // pass.
    for (int i = 0; i < 3; ++i) {
        mission->AddedItem(mission->needs[i].get());
        mission->AddedItem(mission->needs[i].get());  // the same one twice changes nothing
        mission->AddedItem(stranger);
        EXPECT_EQ(panel->text_count->text, std::to_string(i + 1) + "/4");
        EXPECT_FALSE(canvas->notifyCompleteMission->activeSelf());
    }
    EXPECT_EQ(completions, 0);

    // The fourth item does everything within this one call, with no frame in between: the banner,
    // the next step, the hidden counter and the event.
    mission->AddedItem(mission->needs[3].get());
    EXPECT_TRUE(canvas->notifyCompleteMission->activeSelf());
    EXPECT_EQ(canvas->txtComplete->text, "Mission complete");
    EXPECT_EQ(panel->textTutorialText->GetComponent<Text>()->text, "Well done");
    EXPECT_FALSE(panel->text_count->gameObject().activeSelf());  // the next step shows no count
    EXPECT_EQ(completions, 1);
    // An item handed in after completion must not raise onComplete a second time.
    mission->AddedItem(mission->needs[3].get());
    EXPECT_EQ(completions, 1);
}

TEST_F(MissionsTest, ActionMissionCompletesOnItsLastFlagOnly) {
    TutorialPanel* panel = AddTutorialPanel();
    Mission* mission = AddMission(6);
    mission->processMisson = {false, false, false};
    int completions = 0;
    mission->onComplete.AddListener([&completions] { ++completions; });
    // The panel is opened by hand first, so that its closing on the last flag can be seen.
    panel->NotifyTutorial("switches", -1, 0, 0);

    // Each call sets one more flag. Two calls leave one of the three open, the third completes the
    // mission, and the fourth finds none left and raises nothing.
    mission->SetProcessMission();
    mission->SetProcessMission();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(panel->tutorialPanel->activeSelf());
    mission->SetProcessMission();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(panel->tutorialPanel->activeSelf());
    mission->SetProcessMission();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mission->processMisson, (std::vector<bool>{true, true, true}));
}

TEST_F(MissionsTest, OwnedDroneCountsAsCollectedSilently) {
    Mission* mission = AddMission(2, 1);
    // The needed item is itself a drone, and owning one in the preferences counts as having
    // collected it. The test makes no entry and no AddedItem call.
    mission->needs.front()->AddComponent<Drone>();
    int completions = 0;
    mission->onComplete.AddListener([&completions] { ++completions; });
    PrefsData::PickDrone(true);
    // Running frames alone must take the only target off the list, raise onComplete once and move
    // the step index on to 1.
    test.Frames(2);
    EXPECT_TRUE(mission->targets.empty());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mission->curInfor(), 1);
}

TEST_F(MissionsTest, OnlyThePlayersBodyEntersThroughTheVolume) {
    AddMission(0);
    Mission* mission = AddMission(1);
    // With 0 stored, entering mission 1 raises the number, so the log must hold a win for 0 and a
    // single start for 1.
    PrefsData::CurrentMission(0);
    for (const char* tag : {"Untagged", "Player"}) {
        GameObject* body = GameObject::Create(std::string("Body_") + tag);
        body->SetTag(tag);
        // The bodies start 3 above the mission and fall in, so entry comes from the physics
        // trigger and not from a direct CollisionPlayer call.
        body->transform().SetPosition(mission->transform().position() + Vec3(0.0f, 3.0f, 0.0f));
        body->AddComponent<SphereCollider>();
        body->AddComponent<Rigidbody>();
    }
    test.Seconds(0.5f);
    EXPECT_EQ(Mission::current.get(), mission);
    EXPECT_EQ(PrefsData::CurrentMission(), 1);
    EXPECT_EQ(Events(), (Names{"mission_0_win", "mission_1_start"}));
}

TEST_F(MissionsTest, StepFlagsAndStepsAreAuthored) {
    // The mission refers to objects that come later in the array, so references can be resolved
    // only once those objects exist. Roots come back in array order, which makes index 1 the Decor
    // object.
    const std::vector<GameObject*> roots = test.LoadObjects(R"([
      { "name": "Mission_4", "components": [
          { "type": "BoxCollider", "isTrigger": true },
          { "type": "Mission", "id": 4, "decor": "@Decor", "needs": ["@Toy"],
            "processMisson": [false, true], "show_count_target": true,
            "infos": [ { "content": "find_toys", "sprite": 2 } ],
            "onComplete": [ { "target": "@Door", "method": "SetActive", "arg": false } ] } ] },
      { "name": "Decor" }, { "name": "Toy" }, { "name": "Door" }
    ])");
    // An ASSERT ends the test here if an object failed to load, before the indexing below could
    // run past the end.
    ASSERT_EQ(roots.size(), 4u);
    const Mission* mission = roots[0]->GetComponent<Mission>();
    EXPECT_EQ(mission->processMisson, (std::vector<bool>{false, true}));
    ASSERT_EQ(mission->infos.size(), 1u);
    EXPECT_EQ(mission->infos[0].sprite, 2);
    // No frame has run since loading, so the one needed item is already among the targets when the
    // load returns.
    EXPECT_EQ(mission->targets.size(), 1u);
    EXPECT_EQ(mission->decor.get(), roots[1]);
}

}  // namespace
}  // namespace tollip::game::testing
