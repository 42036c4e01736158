#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenPath.h"
#include "game/core/PrefsData.h"
#include "game/world/Elevators.h"
#include "game/world/Rides.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

// The rides with the ads facade ready, at a saved mission whose interstitials reach the network.
class RidesTest : public testing::AdsWorldTest {
  protected:
    void SetUp() override {
        AdsWorldTest::SetUp();
        PrefsData::CurrentMission(22);
    }
    bool HudShown() const { return Hud().gameObject().activeSelf(); }
    bool CanWalk() const { return Movement().isMove; }
    bool CanTurn() const { return Movement().isMoveCam && Cam().isHandle; }
    Vec3 PlayerAt() const { return Body().transform().position(); }
};

// A train on a straight track of 110 units with a floor to stand on; TrainMove boards the player,
// seats them and, 9 s after the call, runs the track at 22 units a second.
TEST_F(RidesTest, TheTrainStartsNineSecondsAfterTheCallAndRunsItsTrackWithTheHudHidden) {
    GameObject* trainObject = GameObject::Create("Train");
    trainObject->transform().SetPosition(Vec3(0.0f, 0.0f, 3.0f));
    auto* floor = trainObject->AddComponent<BoxCollider>();
    floor->SetSize(Vec3(3.0f, 0.2f, 6.0f));
    floor->SetCenter(Vec3(0.0f, -0.1f, 0.0f));
    auto* track = GameObject::Create("Track")->AddComponent<TweenPath>();
    track->autoplay = false;
    track->waypoints = {Vec3(0.0f, 0.0f, 60.0f), Vec3(0.0f, 0.0f, 113.0f)};
    auto* train = trainObject->AddComponent<Train>();
    train->path = Ref<TweenPath>(track);
    train->localPosIdle = Vec3(1.0f, 0.9f, 0.0f);
    train->localPosSeen = Vec3(0.0f, 0.9f, 1.0f);
    int jumped = 0, moved = 0, completed = 0;
    train->onJumped.AddListener([&] { ++jumped; });
    train->onMove.AddListener([&] { ++moved; });
    train->onComplete.AddListener([&] { ++completed; });
    Frames(2);

    train->TrainMove();
    Frames(1);
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(CanWalk());
    EXPECT_FALSE(CanTurn());
    EXPECT_EQ(Body().transform().parent(), &trainObject->transform());
    Seconds(4.1f);
    EXPECT_EQ(jumped, 1);
    Seconds(4.75f);  // 8.85 s
    EXPECT_EQ(moved, 0);
    EXPECT_NEAR(trainObject->transform().position().z, 3.0f, 1e-3f) << "not yet";
    Seconds(0.3f);  // 9.15 s
    EXPECT_EQ(moved, 1);
    EXPECT_GT(trainObject->transform().position().z, 3.5f) << "running";
    EXPECT_TRUE(CanTurn()) << "the player may look round and turn about";
    EXPECT_FALSE(CanWalk());
    EXPECT_FALSE(HudShown());

    Seconds(4.7f);  // 13.85 s: 4.7 s of the 5 s run
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(PlayerAt().z - trainObject->transform().position().z, 1.0f, 0.3f) << "seated, carried";
    Seconds(0.4f);  // 14.25 s
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(trainObject->transform().position().z, 113.0f, 1e-3f);
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(CanWalk());
    EXPECT_EQ(Body().transform().parent(), nullptr);
    EXPECT_FALSE(train->enabled()) << "it runs once";
    train->TrainMove();
    Seconds(1.0f);
    EXPECT_EQ(moved, 1);
}

// The fall: jump over the shaft (1 s), look up (1.5 s), the cut-scene; a skip ends it at once with
// one interstitial, and the delayed end it replaces never runs. The fall of 25 units takes 5 s and
// the lift's ride starts on arrival; control returns one ride clip later.
TEST_F(RidesTest, SkippingTheFallsCutSceneAsksForOneInterstitialAndTheFallTakesFiveSeconds) {
    GameObject* liftObject = GameObject::Create("Lift");
    Animator* liftAnimator = AnimatorWith(*liftObject, "rest", 0.1f);
    const ClipRef ride = Clip("ride", 2.0f);
    liftAnimator->clips.push_back(ride);
    auto* cab1 = GameObject::Create("Cab1")->AddComponent<SmalElevator1>();
    auto* cab2 = GameObject::Create("Cab2")->AddComponent<SmalElevator1>();
    auto* lift = liftObject->AddComponent<Elevator1>();
    lift->smalElevator1 = Ref<SmalElevator1>(cab1);
    lift->smalElevator2 = Ref<SmalElevator1>(cab2);
    lift->start = ride;
    lift->back = Clip("back", 2.0f);

    GameObject* trailer = GameObject::Create("Trailer");
    trailer->SetActive(false);
    auto* fall = GameObject::Create("FallTrigger")->AddComponent<TriggerFalling>();
    fall->pos = Vec3(0.0f, 27.0f, 4.0f);
    fall->posElevator = Vec3(0.0f, 2.0f, 4.0f);
    fall->elevator1 = Ref<Elevator1>(lift);
    fall->trailer = Ref<GameObject>(trailer);
    fall->clipTrailer = Clip("trailer", 10.0f);
    Frames(2);
    const std::string ad = "level 22 int at falling_elevator";

    fall->Falling();
    Frames(1);
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(CanWalk());
    EXPECT_FALSE(CanTurn());
    Seconds(1.1f);
    EXPECT_LT(glm::distance(PlayerAt(), fall->pos), 0.1f) << "over the shaft";
    EXPECT_NEAR(Cam().xRotation, -60.0f, 1e-3f) << "looking up it";
    Seconds(1.5f);
    EXPECT_TRUE(trailer->activeSelf());
    Seconds(1.0f);
    EXPECT_LT(glm::distance(PlayerAt(), fall->pos), 0.1f) << "held in the air while it plays";
    EXPECT_EQ(Count(ad), 0);

    fall->Skip();
    EXPECT_FALSE(trailer->activeSelf());
    EXPECT_EQ(Count(ad), 1);
    CloseAd();
    fall->Skip();  // nothing is playing any more
    EXPECT_EQ(Count(ad), 1);
    Seconds(4.9f);
    EXPECT_GT(PlayerAt().y, fall->posElevator.y + 0.2f) << "still falling at 4.9 s";
    EXPECT_NE(liftAnimator->currentState(), "ride");
    Seconds(0.2f);
    EXPECT_LT(glm::distance(PlayerAt(), fall->posElevator), 0.2f) << "in the lift at 5 s";
    EXPECT_EQ(liftAnimator->currentState(), "ride") << "its ride has started";
    EXPECT_TRUE(CanTurn());
    EXPECT_NEAR(Cam().xRotation, 0.0f, 1e-3f);
    EXPECT_FALSE(HudShown());
    Seconds(2.1f);
    EXPECT_TRUE(HudShown()) << "one ride clip after arriving";
    EXPECT_TRUE(CanWalk());

    Seconds(8.0f);  // past the cut-scene's own end
    EXPECT_EQ(Count(ad), 1) << "the replaced end never runs";
}

}  // namespace
}  // namespace tollip::game
