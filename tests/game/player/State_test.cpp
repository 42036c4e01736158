/*
 * Checks how the player's controller reacts to death, to elevators, to item gates and to its first
 * frame. The death tests share a fixture that fills the preference store, builds the scene and
 * adds the ads facade; they then call Die() and step the world at a time scale of 20 or 0, which
 * separates real time from game time. The contact tests call the collision and trigger handlers
 * directly rather than wait for physics to raise them. Results are read back from the attribution
 * journal, the sound and haptic counts, the active scene, and the camera with its veil.
 */
#include <string>
#include <vector>

#include "engine/assets/SceneFiles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/Sdks.h"
#include "game/core/PrefsData.h"
#include "game/missions/DoorNeedItem.h"
#include "game/services/AdsAdapter.h"
#include "tests/game/player/PlayerFixture.h"

namespace tollip::game {
namespace {

using testing::PlayerTest;

// The player with the ads facade in the scene, at a mission where interstitials pass.
class DeathTest : public PlayerTest {
  protected:
    // The base fixture's constructor empties the preference store, so these values must be written
    // here, and before Build, for components that read them while the scene starts.
    void SetUp() override {
        PlayerPrefs::SetInt("rate_gdpr", 1);
        PlayerPrefs::SetInt("rate_gdpr_value", 1);
        PlayerPrefs::SetInt("cur_mission", 12);
        std::vector<LoadError> errors;
        test.world().SetSceneSource(ContentSceneSource::Open(errors));
        Build();
        GameObject::Create("Ads")->AddComponent<AdsAdapter>();
        PrefsData::CurrentMission(12);
    }

    // Compares whole names, so a longer entry that merely contains `name` is not counted. A name
    // that was never logged gives 0.
    int Count(const std::string& name) const {
        const std::vector<std::string> names = sdk::SdkSystem::Current().journal().Names("attribution");
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(DeathTest, TwoDeathsWithinThreeSecondsDieOnceAndTheSplashFollowsInRealTime) {
    test.Seconds(8.0f);  // the facade lets the first interstitial of a run through after 7 s
    InMission(12);

    // The times below count from this call: the second death at 1.0 s, then the scene checks at
    // 2.9 s and 3.1 s.
    Controller().Die();
    // Twenty seconds of game time in one real second: a second request would pass the facade's
    // seven-second gate, so only not asking keeps it out.
    Time::SetTimeScale(20.0f);
    test.Seconds(1.0f);
    // Had this call restarted the three-second wait, the splash would be due at about 4 s; the
    // check at 3.1 s would then still see build index -1.
    Controller().Die();

    EXPECT_EQ(Controller().statePlayer, PlayerController::StatePlayer::Die);
    EXPECT_EQ(Shots(), 1) << "one player_die";
    EXPECT_EQ(Haptics::history().size(), 1u);
    EXPECT_EQ(Haptics::history().front().milliseconds, 200);
    EXPECT_EQ(Count("level 12 int at player_dead"), 1) << "one interstitial request";
    EXPECT_EQ(Count("mission_12_lose"), 1);

    Time::SetTimeScale(0.0f);  // an ad on screen
    test.Seconds(1.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1) << "2.9 s after the first death";
    test.Seconds(0.2f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0) << "the splash, although time stands still";
}

// Seen from the player: the view tilts and sinks, a red veil rises over it and turns black, all
// in real time, so the death plays out while an ad holds the game's time at 0.
TEST_F(DeathTest, TheViewTiltsSinksReddensAndGoesBlackWhileTimeStandsStill) {
    Transform& camera = *Body().transform().Find("Camera");
    MeshRenderer* veil = camera.Find("DeathVeil")->gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(veil, nullptr);
    // A local height, so the drop measured later is the camera's own movement against its parent,
    // not a fall of the body.
    const float standing = camera.localPosition().y;
    EXPECT_EQ(veil->sharedMaterial()->color().a, 0.0f) << "alive, the veil draws nothing";

    Controller().Die();
    Time::SetTimeScale(0.0f);
    test.Seconds(0.8f);
    // Both bounds are positive, so a tilt to the other side fails, whether it reads as -20 or as
    // 340.
    const float tilt = camera.localEulerAngles().z;
    EXPECT_GT(tilt, 10.0f);
    EXPECT_LT(tilt, 90.0f);
    EXPECT_LT(camera.localPosition().y, standing - 0.2f);
    const Color red = veil->sharedMaterial()->color();
    EXPECT_GT(red.a, 0.3f);
    EXPECT_LT(red.a, 0.95f);
    EXPECT_GT(red.r, 0.3f);
    EXPECT_LT(red.g, 0.1f);

    // This makes 2.6 s since the death, before the splash replaces the scene, so the camera and
    // veil looked up at the start can still be read.
    test.Seconds(1.8f);
    const Color black = veil->sharedMaterial()->color();
    EXPECT_GT(black.a, 0.99f);
    EXPECT_LT(black.r + black.g + black.b, 0.05f);
    std::string error;
    // Fetches the material by its asset name. If the death had coloured the shared material
    // instead of the veil's own, its alpha would be near 1 here.
    EXPECT_EQ(Material::Load("KitDeathVeil", error)->color().a, 0.0f) << "the shared veil stays clear";
}

// InMission is not called, so Mission::current stays cleared even though the cur_mission
// preference says 12. The preference alone must not trigger the request.
TEST_F(DeathTest, WithoutAMissionEnteredDeathAsksForNoAdAndLogsNothing) {
    // Waits out the facade's seven seconds, so that gate cannot be the reason why no request
    // appears.
    test.Seconds(8.0f);
    Controller().Die();
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(Count("level 12 int at player_dead"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ads_count", 0), 0);
}

// Fills in only these three fields; a handler that needs contact points or a speed needs more than
// this. The collider comes out null when `other` has none.
Collision ContactWith(GameObject& other) {
    Collision contact;
    contact.gameObject = &other;
    contact.transform = &other.transform();
    contact.collider = other.GetComponent<Collider>();
    return contact;
}

// No frame is stepped after Build, so the hand-made contacts alone drive the parenting, even
// though the boxes are given no positions of their own.
TEST_F(PlayerTest, ElevatorsCarryThePlayerUntilContactWithThatKindEnds) {
    Build("", R"({ "name": "Lift1", "tag": "Elevator", "components": [ { "type": "BoxCollider" } ] },
                 { "name": "Lift2", "tag": "Elevator", "components": [ { "type": "BoxCollider" } ] },
                 { "name": "Wall", "components": [ { "type": "BoxCollider" } ] })");
    GameObject* lift1 = GameObject::Find("Lift1");
    GameObject* lift2 = GameObject::Find("Lift2");
    GameObject* wall = GameObject::Find("Wall");
    Controller().OnCollisionEnter(ContactWith(*lift1));
    EXPECT_EQ(Body().transform().parent(), &lift1->transform());
    Controller().OnCollisionEnter(ContactWith(*wall));
    Controller().OnCollisionExit(ContactWith(*wall));
    EXPECT_EQ(Body().transform().parent(), &lift1->transform()) << "other contacts change nothing";
    // Enters the second lift before leaving the first, as when stepping across. The exit goes by
    // the kind of object, not by which lift carries the player.
    Controller().OnCollisionEnter(ContactWith(*lift2));
    Controller().OnCollisionExit(ContactWith(*lift1));
    EXPECT_EQ(Body().transform().parent(), nullptr) << "released although Lift2 is still touched";
}

// Stands in for a real gate: it counts the tries and opens nothing, so the test needs no items or
// door.
class CountingGate : public DoorNeedItem {
  public:
    void CheckOpenDoor() override { ++tries; }
    int tries = 0;
};

TEST_F(PlayerTest, WalkingIntoAnItemGateTriesItWithTheSound) {
    Build();
    GameObject* gate = GameObject::Create("Gate");
    gate->SetTag("DoorNeedItem");
    auto* volume = gate->AddComponent<BoxCollider>();
    auto* counting = gate->AddComponent<CountingGate>();
    GameObject* other = GameObject::Create("Zone");
    auto* zone = other->AddComponent<BoxCollider>();

    // The untagged zone goes first. Shots() is a running total, so 0 here and 1 at the end pin the
    // single sound on the gate.
    Controller().OnTriggerEnter(*zone);
    EXPECT_EQ(Shots(), 0);
    Controller().OnTriggerEnter(*volume);
    EXPECT_EQ(counting->tries, 1);
    EXPECT_EQ(Shots(), 1);
}

TEST_F(PlayerTest, TheFirstFrameAsksForSixtyFramesPerSecond) {
    // The target rate is global and may still be 60 from an earlier test; -1 makes sure that the
    // value read below was set by this scene.
    Time::SetTargetFrameRate(-1);
    Build();
    test.Frames(1);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

}  // namespace
}  // namespace tollip::game
