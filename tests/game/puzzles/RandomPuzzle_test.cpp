#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/puzzles/RandomPuzzle.h"
#include "tests/game/puzzles/PuzzlesFixture.h"

namespace tollip::game {
namespace {

using testing::PuzzleTest;

// A dial swinging between -60 and 60 degrees about its up axis; the zone is entered and left by
// hand, as the pointer's trigger reports it.
class DialTest : public PuzzleTest {
  protected:
    void SetUp() override {
        BuildWith("");
        zone = GameObject::Create("Zone");
        zone->SetTag("Correct");
        zoneCollider = zone->AddComponent<BoxCollider>();
        other = GameObject::Create("Other")->AddComponent<BoxCollider>();
    }
    void Dial(int lamps) {
        GameObject* pointer = GameObject::Create("Pointer");
        dial = pointer->AddComponent<RandomPuzzle>();
        dial->angleMin = Vec3(0.0f, -60.0f, 0.0f);
        dial->angleMax = Vec3(0.0f, 60.0f, 0.0f);
        lit = std::make_shared<Material>();
        dial->mCorrect = lit;
        for (int i = 0; i < lamps; ++i) {
            dial->res.emplace_back(GameObject::Create("Lamp")->AddComponent<MeshRenderer>());
        }
        dial->onComplete.AddListener([this] { ++completions; });
    }
    // A swing, stopped 0.1 s later inside or outside the zone.
    void Stop(bool inside) {
        dial->PlayRandom();
        Seconds(0.1f);
        if (inside) {
            dial->OnTriggerEnter(*zoneCollider);
        } else {
            dial->OnTriggerEnter(*other);  // another tag does not count
        }
        dial->PlayRandom();
        dial->OnTriggerExit(*zoneCollider);
    }
    bool Lit(int lamp) const { return dial->res[static_cast<size_t>(lamp)]->sharedMaterial() == lit; }
    float Yaw() const {
        const float y = dial->transform().localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    GameObject* zone = nullptr;
    Collider* zoneCollider = nullptr;
    Collider* other = nullptr;
    RandomPuzzle* dial = nullptr;
    MaterialRef lit;
    int completions = 0;
};

TEST_F(DialTest, EachStopInTheZoneSpeedsTheNextSwingByFiveUpToThreeHundred) {
    struct Case {
        int lit;
        float degreesPerSecond;
    };
    const std::vector<Case> cases = {{0, 100.0f}, {1, 105.0f}, {2, 110.0f}, {40, 300.0f}, {41, 300.0f}};
    Dial(45);
    int stops = 0;
    for (const Case& c : cases) {
        while (stops < c.lit) {
            Stop(true);
            ++stops;
        }
        dial->transform().SetLocalEulerAngles(Vec3(0.0f));
        dial->PlayRandom();
        test.Frames(2);  // a tween starts moving in the frame after it is made
        const float before = Yaw();
        Seconds(0.15f);  // short of the swing's end even at 300 degrees a second
        const float swung = std::fabs(Yaw() - before);
        EXPECT_NEAR(swung / 0.15f, c.degreesPerSecond, 0.5f) << c.lit << " lamps lit";
        dial->OnTriggerExit(*zoneCollider);
        dial->PlayRandom();  // a miss, so that the count stays
        EXPECT_EQ(dial->countRes(), c.lit);
        stops = c.lit;
    }
}

TEST_F(DialTest, StopsInTheZoneLightTheLampsInOrderAndAMissOnlyBuzzes) {
    Dial(3);
    OnlyCue(&SoundControl::res_wrong);
    Stop(false);
    EXPECT_EQ(Shots(), 1);
    EXPECT_TRUE(Vibrated(200));
    EXPECT_FALSE(Lit(0));
    EXPECT_FALSE(dial->playing());
    EXPECT_TRUE(test.HasLog("Falsethem cai chua chinh xac"));

    Haptics::ClearHistory();
    Stop(true);
    EXPECT_TRUE(test.HasLog("Truethem cai chua chinh xac"));
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Lit(1));
    Stop(true);
    EXPECT_EQ(completions, 0);
    Stop(true);
    EXPECT_TRUE(Lit(1) && Lit(2));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Haptics::history().empty());
    // The pointer stays where the stop caught it.
    const float stopped = Yaw();
    Seconds(0.3f);
    EXPECT_EQ(Yaw(), stopped);
}

}  // namespace
}  // namespace tollip::game
