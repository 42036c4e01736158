/*
 * Flies a drone through a small scene and checks where it is, whether it has hit something and
 * whether it is still working at chosen moments. Make sets the ownership, loads the drone with any
 * obstacles and runs a frame; the test then gives orders with SetUp, CallDroneFrontPlayer or
 * StartDrone and advances time. A flight takes five seconds whatever its length, so the expected
 * positions follow from the share of those seconds that has passed.
 */
#include "game/world/Drone.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/PrefsData.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

// A drone in the air, owned or not, with the level's drone body, and whatever else a case puts
// in its way.
class DroneTest : public ::testing::Test {
  protected:
    DroneTest() { PlayerPrefs::UseInMemory(); }
    // Preferences and the static instance outlive a test. This body runs before the `test` member
    // is destroyed, so the instance is cleared while the world still exists.
    ~DroneTest() override {
        PlayerPrefs::UseInMemory();
        DroneBase::instance = {};
    }

    // Ownership is set before loading so that the drone finds it on waking. `extra` is JSON for
    // further root objects without a leading comma; it goes after the drone, which must stay first
    // because index 0 is taken as the drone. At() follows the drone made last.
    Drone& Make(bool owned, const std::string& extra = "") {
        PrefsData::PickDrone(owned);
        const std::string scene = R"([
          { "name": "Drone", "tag": "Drone", "layer": "Drone", "transform": { "position": [0, 2, 0] },
            "components": [ { "type": "BoxCollider", "size": [0.6, 0.25, 0.6] },
                            { "type": "Rigidbody", "useGravity": false, "constraints": 112 },
                            { "type": "Drone" } ],
            "children": [ { "name": "Body" }, { "name": "Glow" } ] })" +
                                  (extra.empty() ? "" : ", " + extra) + "]";
        drone = test.LoadObjects(scene)[0]->GetComponent<Drone>();
        test.Frames(1);
        return *drone;
    }
    Vec3 At() const { return drone->transform().position(); }

    tollip::testing::TestWorld test;
    Drone* drone = nullptr;
};

// A box of the level: a wall, a roof slab or a button.
std::string Box(const char* name, const char* position, const char* size, const char* extra = "") {
    return std::string(R"({ "name": ")") + name + R"(", )" + extra + R"( "transform": { "position": )" +
           position + R"( }, "components": [ { "type": "BoxCollider", "size": )" + size + " } ] }";
}

class DroneFlightTest : public DroneTest {};

TEST_F(DroneFlightTest, FiftyUnitsAndFiveUnitsBothTakeFiveSeconds) {
    for (const float length : {50.0f, 5.0f}) {
        SCOPED_TRACE(length);
        Drone& flying = Make(true);
        const Vec3 start = At();
        const Vec3 end = start + Vec3(length, 0.0f, 0.0f);
        flying.SetUp(end);
        test.Seconds(2.5f);
        EXPECT_NEAR(At().x, start.x + length / 2, length * 0.01f) << "a straight line at constant speed";
        // 2.5 + 2.4 = 4.9 s is 98% of the way: 49 of 50 units or 4.9 of 5, both short of the 99%
        // mark tested next.
        test.Seconds(2.4f);
        EXPECT_LT(At().x, end.x - length * 0.01f) << "not there before 5 s";
        test.Seconds(0.2f);
        EXPECT_NEAR(glm::length(At() - end), 0.0f, 1e-3f);
        test.Seconds(3.0f);
        EXPECT_NEAR(glm::length(At() - end), 0.0f, 1e-3f) << "it holds at the point";
        test.world().DestroyImmediate(&flying.gameObject());
    }
}

TEST_F(DroneFlightTest, AWallStopsItThereAndTheNextFlightStartsFromThere) {
    Drone& flying = Make(true, Box("Wall", "[0, 2, 5]", "[4, 4, 1]"));
    flying.SetUp(Vec3(0.0f, 2.0f, 10.0f));
    test.Seconds(5.0f);
    const Vec3 stopped = At();
    // The wall's near face is at 5 - 0.5 = 4.5 and the drone reaches 0.3 ahead of its centre, so
    // contact comes at about z = 4.2.
    EXPECT_GT(stopped.z, 3.5f);
    EXPECT_LT(stopped.z, 4.6f) << "stopped at the wall's face";
    EXPECT_TRUE(flying.isColliderObj);
    test.Seconds(1.0f);
    EXPECT_NEAR(glm::length(At() - stopped), 0.0f, 1e-3f) << "and holds there";

    // A contact ends one flight but must not bar the next. From about 4.2 to -6, halfway is near
    // -0.9.
    flying.SetUp(Vec3(0.0f, 2.0f, -6.0f));
    test.Seconds(2.5f);
    EXPECT_NEAR(At().z, (stopped.z - 6.0f) / 2, 0.1f) << "halfway from where it stopped";
}

TEST_F(DroneFlightTest, ADroneNotYetOwnedNeverFlies) {
    Drone& lying = Make(false);
    const Vec3 start = At();
    lying.SetUp(Vec3(5.0f, 2.0f, 0.0f));
    // A full flight's time is waited, so a drone that had taken the order would have arrived by
    // now.
    test.Seconds(5.0f);
    EXPECT_NEAR(glm::length(At() - start), 0.0f, 1e-4f);
}

TEST_F(DroneFlightTest, TheDroneTheMachineBuildsIsOwnedAndFlies) {
    Drone& built = Make(false, R"({ "name": "Pad", "transform": { "position": [3, 2, 0] } })");
    // StartDrone brings the drone to this point, so it is set before the call.
    built.posOnDrone = Ref<Transform>(&test.world().Find("Pad")->transform());
    built.StartDrone();
    test.Seconds(Drone::kStartSeconds + 0.1f);
    EXPECT_NEAR(glm::length(At() - Vec3(3.0f, 2.0f, 0.0f)), 0.0f, 1e-3f) << "out on its pad";
    EXPECT_TRUE(PrefsData::HasDrone());
    built.SetUp(Vec3(3.0f, 2.0f, 5.0f));
    test.Seconds(2.5f);
    EXPECT_NEAR(At().z, 2.5f, 0.1f) << "it takes a flight order";
}

TEST_F(DroneFlightTest, ACallWorksTwentySecondsAndAContactRestartsTheCountAtTen) {
    Drone& called = Make(true, Box("Wall", "[0, 2, 3]", "[4, 4, 1]"));
    called.CallDroneFrontPlayer();
    EXPECT_TRUE(called.isWorking);
    test.Seconds(19.9f);
    EXPECT_TRUE(called.isWorking);
    test.Seconds(0.2f);
    EXPECT_FALSE(called.isWorking) << "put away when its 20 s are up";

    called.CallDroneFrontPlayer();
    test.Seconds(8.0f);
    // Ten units in 5 s is 2 units a second. The wall's face is at 2.5, less 0.3 for the drone, so
    // contact comes about 1.1 s into the flight; after 2 s roughly 9.1 s of the new ten remain.
    called.SetUp(Vec3(0.0f, 2.0f, 10.0f));
    test.Seconds(2.0f);
    ASSERT_TRUE(called.isColliderObj) << "it has reached the wall";
    EXPECT_GT(called.workLeft(), 9.0f);
    EXPECT_LE(called.workLeft(), 10.0f);
    test.Seconds(called.workLeft() - 0.1f);
    EXPECT_TRUE(called.isWorking) << "past its first 20 s, working on the 10 s of the contact";
    test.Seconds(0.2f);
    EXPECT_FALSE(called.isWorking);
}

TEST_F(DroneFlightTest, FlyingIntoATopButtonPutsItAwayAtOnceAndARoofDoesNotStopIt) {
    struct Case {
        const char* what;
        std::string box;
        bool stops;
        bool working;
    };
    // Stopping and being put away are separate results: the button causes both, the wall just the
    // stop, the roof slab neither.
    const Case cases[] = {
        {"top button", Box("Button", "[0, 2, 3]", "[1, 1, 0.2]", R"("tag": "ButtonTop",)"), true, false},
        {"plain wall", Box("Wall", "[0, 2, 3]", "[1, 1, 0.2]"), true, true},
        {"roof slab", Box("Roof", "[0, 2, 3]", "[1, 1, 0.2]", R"("layer": "Ceiling",)"), false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        Drone& flying = Make(true, row.box);
        flying.CallDroneFrontPlayer();
        flying.SetUp(Vec3(0.0f, 2.0f, 6.0f));
        // Long enough for the whole flight, yet well within the 20 s of a call and the 10 s after
        // a contact, so a drone no longer working here was put away by what it hit.
        test.Seconds(5.1f);
        EXPECT_EQ(flying.isColliderObj, row.stops);
        EXPECT_EQ(flying.isWorking, row.working);
        EXPECT_EQ(At().z > 5.9f, !row.stops);
        // The roots are copied into a vector first, as destroying them changes the scene. Boxes go
        // too, since the next row puts its own at the same spot; `drone` must not be used again
        // until Make sets it.
        const std::vector<GameObject*> roots = test.world().activeScene().GetRootGameObjects();
        for (GameObject* root : roots) {
            test.world().DestroyImmediate(root);
        }
    }
}

}  // namespace
}  // namespace tollip::game
