/*
 * Covers what the mission controller does as the player advances: which scenery groups are on,
 * which toy gate counts, where a stored game puts the player, and when the shop and the lucky
 * wheel open. Missions and the stored mission are set up before AddController(), because the
 * controller restores from them when it starts. Missions are then entered through SetDecor() or
 * Mission::CollisionPlayer(), without walking there. Stored missions are ids, while missionObjects
 * is indexed in the order of adding, so mission 15 can be index 1. Prefs and the current mission
 * and gate are shared state that each step inherits from the one before.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/PrefsData.h"
#include "game/player/PlayerController.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/Shop.h"
#include "tests/game/missions/MissionsFixture.h"

namespace tollip::game::testing {
namespace {

using Names = std::vector<std::string>;

TEST_F(MissionsTest, SceneryWindowKeepsAtMostThreeGroupsOn) {
    for (int id = 0; id < 6; ++id) {
        AddMission(id);
    }
    AddController();  // a new game: the window opens at the first mission
    EXPECT_EQ(DecorsOn(), (Names{"Decor_0", "Decor_1"}));

    MissionController* controller = MissionController::instance.get();
    // The window is the entered mission with its neighbours, cut off at the ends: entering 2 gives
    // 1 to 3, entering 5 gives 4 and 5. Each row starts from the window that the row before left,
    // so the order matters.
    const struct {
        int enter;
        Names on;
    } steps[] = {
        {1, {"Decor_0", "Decor_1", "Decor_2"}},
        {2, {"Decor_1", "Decor_2", "Decor_3"}},
        {3, {"Decor_2", "Decor_3", "Decor_4"}},
        {4, {"Decor_3", "Decor_4", "Decor_5"}},
        {5, {"Decor_4", "Decor_5"}},
    };
    for (const auto& step : steps) {
        controller->SetDecor(step.enter);
        EXPECT_EQ(DecorsOn(), step.on) << "entering " << step.enter;
        EXPECT_EQ(MissionController::cur_mission, step.enter);
    }
}

TEST_F(MissionsTest, MissingDecorIsReportedAndTheRestStillSwitches) {
    AddMission(0);
    // The gap lies before the mission entered below, so Decor_2 coming on shows that the switch
    // does not stop at the missing group.
    AddMission(1)->decor.reset();
    AddMission(2);
    AddController();
    MissionController::instance->SetDecor(2);
    EXPECT_TRUE(test.HasLog("mission 'Mission_1' has no decor"));
    EXPECT_EQ(DecorsOn(), (Names{"Decor_0", "Decor_2"}));
}

TEST(MissionControllerGates, OneGatePerStretchOfTenMissions) {
    const struct {
        int mission;
        int gate;
    } cases[] = {{0, 0}, {9, 0}, {10, 0}, {15, 0}, {19, 0}, {20, 1}, {29, 1}, {30, 2}, {35, 2}};
    // The first two stretches share gate 0; from 20 on the index is the number of tens less one,
    // so 35 gives 3 - 1 = 2.
    for (const auto& c : cases) {
        EXPECT_EQ(MissionController::GateIndexFor(c.mission), c.gate) << "mission " << c.mission;
    }
}

// Restores at a stored mission with four gates and a player body that falls under gravity.
class RestoreTest : public MissionsTest {
  protected:
    // Builds the scene in the order a restore needs: missions, gates, stored id and player all
    // exist before the controller is added.
    void Restore(int stored) {
        for (int id : {5, 15, 25, 35}) {
            AddMission(id);
        }
        std::vector<Ref<DoorNeedItem>> gates;
        for (int i = 0; i < 4; ++i) {
            gates.emplace_back(GameObject::Create("Gate_" + std::to_string(i))->AddComponent<DoorNeedItem>());
        }
        PrefsData::CurrentMission(stored);
        player = GameObject::Create("Player");
        player->SetTag("Player");
        // Starts away from the mission volumes, so that finding the player at one of them proves
        // it was moved there.
        player->transform().SetPosition({30.0f, 0.0f, 0.0f});
        player->AddComponent<CapsuleCollider>();
        // Frozen rotation keeps physics from turning the body, which the check of its facing
        // relies on.
        player->AddComponent<Rigidbody>()->SetFreezeRotation(true);
        player->AddComponent<PlayerController>();
        AddController(gates);
        this->gates = gates;
    }

    GameObject* player = nullptr;
    std::vector<Ref<DoorNeedItem>> gates;
};

TEST_F(RestoreTest, StoredMission35CountsOnTheThirdGate) {
    Restore(35);
    test.Frames(2);
    EXPECT_EQ(DoorNeedItem::current.get(), gates[2].get());
}

TEST_F(RestoreTest, WalkingIntoTheNextStretchCountsOnItsGate) {
    Restore(15);
    test.Frames(2);
    const struct {
        int index;  // of missions 5, 15, 25, 35
        int gate;
    } entries[] = {{2, 1}, {3, 2}};
    for (const auto& entry : entries) {
        // Indexes 2 and 3 are missions 25 and 35, so the gates expected are 2 - 1 = 1 and 3 - 1 =
        // 2.
        missionObjects[entry.index]->GetComponent<Mission>()->CollisionPlayer();
        EXPECT_EQ(DoorNeedItem::current.get(), gates[entry.gate].get()) << "entering " << entry.index;
    }
}

TEST_F(RestoreTest, StoredMission15DropsThePlayerIntoItAndLocksTheMissionsBefore) {
    Restore(15);
    test.Frames(2);
    EXPECT_EQ(DoorNeedItem::current.get(), gates[0].get());
    const Vec3 placed = player->transform().position();
    EXPECT_NEAR(placed.x, 0.0f, 1e-4f);
    EXPECT_NEAR(placed.z, 10.0f, 1e-4f);
    // The body has already been falling for two frames, so the height gets a wider tolerance than
    // x and z.
    EXPECT_NEAR(placed.y, 3.0f, 0.05f);  // 2 above the volume's centre
    // Facing the volume's backward direction.
    EXPECT_NEAR(player->transform().forward().z, -1.0f, 1e-4f);

    // Missions before the stored one can no longer be entered, while the later ones stay open.
    EXPECT_FALSE(missionObjects[0]->GetComponent<Collider>()->enabled());
    EXPECT_TRUE(missionObjects[2]->GetComponent<Collider>()->enabled());
    EXPECT_TRUE(missionObjects[3]->GetComponent<Collider>()->enabled());

    // The body drops into the volume, whose entry runs as if walked into: no coins this time.
    ClearEvents();
    const int coins = PrefsData::Coin();
    test.Seconds(0.5f);
    EXPECT_EQ(Mission::current.get(), missionObjects[1]->GetComponent<Mission>());
    EXPECT_FALSE(missionObjects[1]->GetComponent<Collider>()->enabled());
    EXPECT_EQ(PrefsData::Coin(), coins);
    EXPECT_EQ(Events(), Names{"mission_15_start"});
    // Neighbours go by place in the list and not by id, so the window around 15 holds 5 and 25.
    EXPECT_EQ(DecorsOn(), (Names{"Decor_5", "Decor_15", "Decor_25"}));
}

TEST_F(MissionsTest, UnknownStoredMissionFallsBackToTheFirst) {
    AddMission(3);
    AddMission(4);
    PrefsData::CurrentMission(40);
    AddController();
    // The fallback is also written back, so the stored 40 is replaced by the id of the first
    // mission.
    EXPECT_EQ(PrefsData::CurrentMission(), 3);
}

TEST_F(MissionsTest, DroneIsClearedOnEveryStartUpToMission21) {
    const struct {
        int stored;
        bool keeps;
    } cases[] = {{0, false}, {21, false}, {22, true}};
    for (const auto& c : cases) {
        // Dropped so that each row's controller gets only the two missions added here.
        missionObjects.clear();
        AddMission(0);
        // The row for stored 0 takes id 1 instead, to avoid adding mission 0 twice.
        AddMission(c.stored == 0 ? 1 : c.stored);
        PrefsData::CurrentMission(c.stored);
        PrefsData::PickDrone(true);
        AddController();
        EXPECT_EQ(PrefsData::HasDrone(), c.keeps) << "stored " << c.stored;
    }
}

// A canvas with the coin shop and the lucky wheel as popups of their own.
class OffersTest : public MissionsTest {
  protected:
    OffersTest() {
        GameObject* canvasObject = GameObject::Create("Canvas");
        // Kept inactive until both popups are assigned, so the canvas does not start without them.
        canvasObject->SetActive(false);
        canvas = canvasObject->AddComponent<CanvasController>();
        shop = MakePopup<ShopMission>("ShopMission", canvasObject);
        wheel = MakePopup<LuckyWheel>("LuckyWheel", canvasObject);
        canvas->shopMission = Ref<ShopMission>(shop);
        canvas->luckyWheel = Ref<LuckyWheel>(wheel);
        canvasObject->SetActive(true);
        for (int id = 10; id < 17; ++id) {
            AddMission(id);
        }
        PrefsData::CurrentMission(10);
        AddController();
    }

    template <class Popup>
    static Popup* MakePopup(const std::string& name, GameObject* canvasObject) {
        GameObject* object = GameObject::Create(name, &canvasObject->transform());
        auto* popup = object->AddComponent<Popup>();
        popup->backGround = Ref<GameObject>(GameObject::Create("Background", &object->transform()));
        popup->main = Ref<GameObject>(GameObject::Create("Main", &object->transform()));
        // Hiding comes after main is assigned; Shown() reads that object to tell whether the popup
        // is open.
        popup->Hide();
        return popup;
    }

    bool Shown(const BasePopup* popup) const { return popup->main->activeSelf(); }
    void Enter(int index) { missionObjects[index]->GetComponent<Mission>()->CollisionPlayer(); }

    CanvasController* canvas = nullptr;
    ShopMission* shop = nullptr;
    LuckyWheel* wheel = nullptr;
};

TEST_F(OffersTest, ShopOpensOnlyAfterMission12AndTheWheelWaitsForItToClose) {
    // Ids run from 10 to 16, so index 1 is mission 11, and the stored mission at that moment is
    // still the one before it.
    Enter(1);  // stored 10
    Enter(2);  // stored 11
    Enter(3);  // stored 12: still no shop; the third entry offers the wheel at once
    EXPECT_FALSE(Shown(shop));
    // The wheel's offer appears on a later frame and not within the entry itself.
    test.Frames(1);
    EXPECT_TRUE(Shown(wheel));
    wheel->Hide();

    Enter(4);  // stored 13
    EXPECT_TRUE(Shown(shop));
    shop->Hide();
    Enter(5);
    EXPECT_TRUE(Shown(shop));
    Enter(6);  // the third entry again, with the shop open
    // Entry 5 opened the shop and nothing has closed it, so the wheel has to hold back for all
    // these frames and come up one frame after the shop is hidden.
    test.Frames(5);
    EXPECT_FALSE(Shown(wheel));
    shop->Hide();
    test.Frames(1);
    EXPECT_TRUE(Shown(wheel));
}

}  // namespace
}  // namespace tollip::game::testing
