/*
 * Checks what the crosshair does with an object, from finding it by ray to using or collecting it.
 * CheckObject() takes two routes: an aimed use goes through the table of rows until one accepts
 * the object and then collects it if it is an item, while a touch only collects. The tests cover
 * that order, pick-ups that change the player's equipment, the models shown in the hand, and the
 * reach of the ray. What the hand holds runs through all of them, since it decides which rows
 * accept, what is drawn and how far the player can aim.
 */
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GamePlay.h"
#include "game/core/PrefsData.h"
#include "game/enemies/Birds.h"
#include "game/player/CrosshairRows.h"
#include "game/world/Breakables.h"
#include "game/world/Buttons.h"
#include "game/world/Drone.h"
#include "game/world/Machines.h"
#include "tests/game/player/PlayerFixture.h"

namespace tollip::game {
namespace {

using testing::PlayerTest;

// Receivers that write what they were asked to do into one shared log.
std::vector<std::string>* gHeard = nullptr;
// Writes through gHeard without checking it, so it works only between the fixture's SetUp() and
// TearDown(). The log is global because the overrides below have no link to the fixture.
void Heard(const std::string& what) {
    gHeard->push_back(what);
}
// The override does not call its base, so a matched button leaves a log entry and none of its
// usual effects. The two classes below work the same way.
class LoggedButtonDown : public ButtonDown {
  public:
    void IsPickUp() override { Heard("ButtonDown.IsPickUp"); }
};
class LoggedMachine : public Machine {
  public:
    void Produce() override { Heard("Machine.Produce"); }
};
class LoggedBreakable : public BreakObject {
  public:
    void Broken() override { Heard("Broken"); }
};

class DispatchTest : public PlayerTest {
  protected:
    void SetUp() override {
        gHeard = &heard;
        Build();
    }
    // The log belongs to the fixture and dies with it, so the global must not go on pointing
    // there.
    void TearDown() override { gHeard = nullptr; }

    // Values are single bits that can be combined: kButton | kItem is 1 | 2 = 3, and Make() tests
    // each bit on its own.
    enum Part { kButton = 1, kItem = 2, kMachine = 4, kPlenty = 8 };
    GameObject* Make(int parts) {
        GameObject* object = GameObject::Create("Thing");
        if (parts & kButton) {
            object->AddComponent<LoggedButtonDown>();
        }
        if (parts & kMachine) {
            object->AddComponent<LoggedMachine>();
        }
        if (parts & kPlenty) {
            object->SetTag("Plenty");
            object->AddComponent<LoggedBreakable>();
        }
        // An item logs through its event and not through an override, so its entry appears only
        // when the pick-up really raises OnPickUp.
        if (parts & kItem) {
            object->AddComponent<Item>()->OnPickUp.AddListener([] { Heard("Item.OnPickUp"); });
        }
        return object;
    }

    std::vector<std::string> heard;
};

TEST_F(DispatchTest, AimedUseRunsTheFirstMatchingActionThenCollectsTouchOnlyCollects) {
    using List = std::vector<std::string>;
    struct Case {
        const char* name;
        int parts;
        bool aimed;
        ItemHand hand;
        List expected;
        bool collected;
    };
    // Each row isolates one rule. A button that is also a machine logs only the button, so the
    // first row to accept ends the search. A plenty held against empty hands is declined, and the
    // search moves on to the machine.
    const std::vector<Case> cases = {
        {"button and item, aimed", kButton | kItem, true, ItemHand::none,
         List{"ButtonDown.IsPickUp", "Item.OnPickUp"}, true},
        {"button and item, walked into", kButton | kItem, false, ItemHand::none, List{"Item.OnPickUp"}, true},
        {"button before machine", kButton | kMachine, true, ItemHand::none, List{"ButtonDown.IsPickUp"},
         false},
        {"machine, walked into", kMachine, false, ItemHand::none, List{}, false},
        {"plenty with the hammer", kPlenty, true, ItemHand::hammer, List{"Broken"}, false},
        {"plenty with the remote", kPlenty, true, ItemHand::joystick, List{}, false},
        {"plenty with empty hands, then the machine", kPlenty | kMachine, true, ItemHand::none,
         List{"Machine.Produce"}, false},
    };
    for (const Case& c : cases) {
        // The log is shared by all the cases, so the entries of the previous one have to go first.
        heard.clear();
        GameObject* object = Make(c.parts);
        const Mission& mission = InMission(3, {object});
        Crosshair().current_item = c.hand;
        Crosshair().CheckObject(object, c.aimed);
        EXPECT_EQ(heard, c.expected) << c.name;
        EXPECT_EQ(object->activeSelf(), !c.collected) << c.name;
        // The mission has two targets while the object is uncollected; collecting it reports it
        // and leaves 1.
        EXPECT_EQ(mission.targets.size(), c.collected ? 1u : 2u) << c.name << ": reported to the mission";
        test.Frames(12);  // the pick-up sound ends
    }
}

// Aimed use takes the first row that matches, so the order is behaviour: a floor button that is
// also a machine is pressed, not run. Every folder adds its rows; this is the whole order.
TEST(CrosshairTable, RowsRunInTheirFixedOrderWhateverRegistersFirst) {
    // Reads the names from the live table, so adding, removing or moving a row anywhere in the
    // game has to be matched in the list below.
    std::vector<std::string> names;
    for (const CrosshairRow& row : CrosshairRows::Rows()) {
        names.push_back(row.name);
    }
    const std::vector<std::string> expected = {"ButtonDown",
                                               "ButtonDown2",
                                               "puzzle",
                                               "Plenty",
                                               "Plank",
                                               "ImgCharacter",
                                               "Bird",
                                               "CageBird",
                                               "Cabinet",
                                               "RandomPuzzle",
                                               "BatteryHolder",
                                               "Plug",
                                               "SocketElectric",
                                               "DoorNeedItem",
                                               "Machine",
                                               "HintResult",
                                               "Valve",
                                               "Paper",
                                               "ButtonRememberColors"};
    EXPECT_EQ(names, expected);

    const size_t before = CrosshairRows::Rows().size();
    // Reuses the slot of the first row with an action that accepts everything. Were it let in, it
    // could take over aimed use for the tests that follow, as the table is shared.
    CrosshairRows::Add({CrosshairRows::Rows().front().slot, "Intruder",
                        [](GameObject&, ControlCrosshair&) { return true; }});
    EXPECT_EQ(CrosshairRows::Rows().size(), before) << "a taken slot is refused, not shared or replaced";
    EXPECT_EQ(CrosshairRows::Rows().front().name, "ButtonDown");
}

TEST_F(DispatchTest, PickUpsOfTheirOwnKinds) {
    GameObject* levelDrone = GameObject::Create("LevelDrone");
    // Starts hidden, so that only picking up card 0 can make it active.
    levelDrone->SetActive(false);
    GameObject::Create("GamePlay")->AddComponent<GamePlay>()->drone =
        Ref<Behaviour>(levelDrone->AddComponent<Drone>());

    // Sets only the kind; whatever else a kind needs, such as the Card with its id, is added by
    // the caller.
    auto item = [](NameItem kind) {
        GameObject* object = GameObject::Create("Item");
        object->AddComponent<Item>()->nameItem = kind;
        return object;
    };
    GameObject* card = item(NameItem::card);
    card->AddComponent<Card>()->idCard = 0;
    Crosshair().CheckObject(card, false);
    EXPECT_TRUE(levelDrone->activeSelf()) << "card 0 reveals the drone";
    EXPECT_EQ(Crosshair().listIdCarPlayer, std::vector<int>{0});

    Crosshair().CheckObject(item(NameItem::joystick), false);
    EXPECT_TRUE(PrefsData::HasRemote());
    EXPECT_TRUE(Hud().pickUpBtn->gameObject().activeSelf());
    EXPECT_TRUE(Crosshair().modelJoyStick->activeSelf());
    // Differs from the hammer below, which goes straight into the hand when picked up.
    EXPECT_EQ(Crosshair().current_item, ItemHand::none) << "the remote is shown, not taken in hand";

    Crosshair().CheckObject(item(NameItem::hammer), false);
    EXPECT_TRUE(PrefsData::HasHammer());
    EXPECT_EQ(Crosshair().current_item, ItemHand::hammer);
    EXPECT_TRUE(Crosshair().hammer->activeSelf());

    GameObject::Create("Bird")->AddComponent<Bird>();
    // The nest starts at its limit with the flag cleared by hand. One more egg makes 5 + 1 = 6,
    // which is counted, but the flag is raised only on reaching exactly 5 and so stays false.
    Bird::instance->currentNumberEgges = Bird::kMaxEgges;
    Bird::instance->IsFullEgees = false;
    Crosshair().CheckObject(item(NameItem::egges), false);
    EXPECT_EQ(Bird::instance->currentNumberEgges, Bird::kMaxEgges + 1) << "a full nest still counts";
    EXPECT_FALSE(Bird::instance->IsFullEgees) << "full only at the exact moment of the fifth";
}

// What the player holds is seen in the hand: the remote, which waves as it is taken in hand, and
// the hammer, which swings with every use.
TEST_F(DispatchTest, HandItemsShowTheirModelsAndMove) {
    // Being active is not enough: the hand must also have a mesh below it, or the player would see
    // nothing.
    const auto drawn = [](const Ref<GameObject>& hand) {
        return hand->activeInHierarchy() && !hand->GetComponentsInChildren<MeshRenderer>().empty();
    };
    Crosshair().SwitchItem(ItemHand::joystick);
    ASSERT_TRUE(drawn(Crosshair().modelJoyStick));
    Transform& remote = *Crosshair().modelJoyStick->transform().Find("model");
    // Read before any time passes, so this is the resting tilt that the wave has to leave and,
    // 0.75 seconds after the switch, come back to.
    const float heldTilt = remote.localEulerAngles().z;
    test.Seconds(0.15f);
    EXPECT_GT(std::abs(remote.localEulerAngles().z - heldTilt), 5.0f) << "mid-wave";
    test.Seconds(0.6f);
    EXPECT_NEAR(remote.localEulerAngles().z, heldTilt, 0.5f) << "back at rest";

    Crosshair().SwitchItem(ItemHand::hammer);
    ASSERT_TRUE(drawn(Crosshair().hammer));
    EXPECT_FALSE(Crosshair().modelJoyStick->activeSelf());
    Crosshair().ClickPickUp();
    const Animator* swing = Crosshair().hammer->GetComponentInChildren<Animator>();
    ASSERT_NE(swing, nullptr);
    EXPECT_EQ(swing->currentState(), "Hammer");
    test.Seconds(0.2f);
    const float swung = Crosshair().hammer->transform().Find("grip/model")->localEulerAngles().x;
    // Angles are compared on a circle, so a swing in either direction counts: 330 degrees is taken
    // as 360 - 330 = 30.
    EXPECT_GT(std::min(swung, 360.0f - swung), 20.0f) << "the head is on its way down";
}

TEST_F(DispatchTest, TheDroneIsTakenOnceAndTheHudLearnsOfIt) {
    GameObject* flying = GameObject::Create("Drone");
    // The shared instance is the flying drone, not one of the two lying in the level, so the event
    // and the flag checked below belong to it.
    Drone::instance = Ref<Drone>(flying->AddComponent<Drone>());
    int raised = 0;
    Drone::instance->onPickUp.AddListener([&raised] { ++raised; });
    GameObject* lying = GameObject::Create("DroneInLevel");
    lying->AddComponent<Drone>();
    GameObject* second = GameObject::Create("AnotherDrone");
    second->AddComponent<Drone>();
    const Mission& mission = InMission(2, {lying, second});

    // Touching the lying drone acts on the shared instance: that one raises onPickUp, is marked as
    // picked up and is hidden.
    Crosshair().CheckObject(lying, false);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(PrefsData::HasDrone());
    EXPECT_TRUE(Drone::instance->isPickedup);
    EXPECT_FALSE(flying->activeSelf());
    EXPECT_EQ(Crosshair().current_item, ItemHand::drone);
    EXPECT_TRUE(Hud().callDrone->gameObject().activeSelf());
    EXPECT_EQ(mission.targets.size(), 2u) << "reported to the mission";

    Crosshair().CheckObject(second, false);
    EXPECT_EQ(raised, 1) << "a second drone object is ignored";
    EXPECT_EQ(mission.targets.size(), 2u);
}

// A box straight ahead of the camera, at a distance.
class AimTest : public PlayerTest {
  protected:
    void SetUp() override { Build(); }
    // Tells whether the crosshair's ray finds a box whose near face is the given distance ahead.
    // The added 0.5 is half the box's depth, so for 39 the centre sits at 39.5.
    bool HitsAt(float distance) {
        const Vec3 eye = Cam().transform().position();
        GameObject* box = GameObject::Create("Target");
        box->transform().SetPosition(eye + Vec3(0.0f, 0.0f, distance + 0.5f));
        box->AddComponent<BoxCollider>();
        // The box was moved without a physics step, so its new position has to be passed on before
        // the ray is cast.
        Physics::SyncTransforms();
        const bool hit = Crosshair().Raycast().object == box;
        // Removed at once, because a box left at 2 units would block the ray to the one at 39.
        test.world().DestroyImmediate(box);
        return hit;
    }
};

TEST_F(AimTest, TheRayReachesFortyUnitsAndTwoHundredWithTheRemote) {
    struct Case {
        float distance;
        ItemHand hand;
        bool hit;
    };
    // Pairs of distances close in on each limit: 39 hits and 41 misses, then 199 hits and 201
    // misses with the remote. The rows for the hammer and the drone show that only the remote
    // extends the reach.
    const std::vector<Case> cases = {
        {2.0f, ItemHand::none, true},        {39.0f, ItemHand::none, true},
        {41.0f, ItemHand::none, false},      {41.0f, ItemHand::hammer, false},
        {41.0f, ItemHand::joystick, true},   {199.0f, ItemHand::joystick, true},
        {201.0f, ItemHand::joystick, false}, {150.0f, ItemHand::drone, false},
    };
    for (const Case& c : cases) {
        Crosshair().current_item = c.hand;
        EXPECT_EQ(HitsAt(c.distance), c.hit) << c.distance << " units, hand " << static_cast<int>(c.hand);
    }
}

TEST_F(AimTest, NothingAimedAtGivesTheOriginAndNoAction) {
    const ControlCrosshair::AimHit sky = Crosshair().Raycast();
    EXPECT_EQ(sky.object, nullptr);
    // A miss returns the origin as its point, which could also be a real place, so it is the null
    // object that tells a miss from a hit.
    EXPECT_EQ(sky.point, Vec3(0.0f));
    Crosshair().ClickPickUp();
    EXPECT_EQ(Shots(), 0);
}

}  // namespace
}  // namespace tollip::game
