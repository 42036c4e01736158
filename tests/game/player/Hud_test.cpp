/*
 * Works the HUD through its click methods, and in the last test through a touch, then reads which
 * buttons are shown, what the player holds and what the drone was ordered to do. Start has a fixed
 * order: saved flags first, then the scene, then the drone and the GamePlay object, then one frame
 * in which the HUD applies the flags. Table tests call it once per row.
 */
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/core/GamePlay.h"
#include "game/core/PrefsData.h"
#include "game/world/Drone.h"
#include "tests/game/player/PlayerFixture.h"

namespace tollip::game {
namespace {

using testing::PlayerTest;

// Runs the real SetUp and counts it, so a test can tell a new order from none even when the target
// stays the same.
class CountingDrone : public Drone {
  public:
    void SetUp(Vec3 Target) override {
        Drone::SetUp(Target);
        ++orders;
    }
    int orders = 0;
};

// The HUD over a level that has its drone.
class HudTest : public PlayerTest {
  protected:
    // Stores each named flag as 1 and clears none, so a caller that loops over rows has to empty
    // the preferences first.
    void Start(const std::vector<const char*>& flags) {
        for (const char* flag : flags) {
            PlayerPrefs::SetInt(flag, 1);
        }
        Build();
        // Build removes only the roots it loaded itself; the objects made below would pile up from
        // row to row.
        for (const Ref<GameObject>& old : extras_) {
            if (old) {
                test.world().DestroyImmediate(old.get());
            }
        }
        GameObject* droneObject = GameObject::Create("Drone");
        drone = droneObject->AddComponent<CountingDrone>();
        Drone::instance = Ref<Drone>(drone);
        GameObject* gamePlay = GameObject::Create("GamePlay");
        gamePlay->AddComponent<GamePlay>()->drone = Ref<Behaviour>(drone);
        extras_ = {Ref<GameObject>(droneObject), Ref<GameObject>(gamePlay)};
        test.Frames(1);
    }
    // center, pickUpBtn, btnSwitch, callDrone, controlDrone, as 0 and 1.
    std::string Visible() const {
        const MainUi& hud = Hud();
        std::string shown;
        shown += hud.center->activeSelf() ? '1' : '0';
        // The order of this list fixes the digits: 10100 means that the centre and callDrone are
        // on and the rest are off.
        for (const auto* button : {&hud.pickUpBtn, &hud.btnSwitch, &hud.callDrone, &hud.controlDrone}) {
            shown += Shown(*button) ? '1' : '0';
        }
        return shown;
    }
    CountingDrone* drone = nullptr;

  private:
    // References, not plain pointers, so an object that is already gone tests false and is
    // skipped.
    std::vector<Ref<GameObject>> extras_;
};

TEST_F(HudTest, ButtonsFollowTheSavedFlagsOnTheFirstFrame) {
    struct Case {
        std::vector<const char*> flags;
        const char* visible;  // center, pickUpBtn, btnSwitch, callDrone, controlDrone
    };
    // Owning the drone alone already shows the pick-up button, the hammer adds nothing, and
    // controlDrone stays off until the drone has been called.
    const std::vector<Case> cases = {
        {{}, "00000"},
        {{"has_remote"}, "11000"},
        {{"has_drone"}, "11110"},
        {{"has_remote", "has_drone", "has_hammer"}, "11110"},
    };
    for (const Case& c : cases) {
        // Otherwise has_remote from the second row would still be set in the third.
        PlayerPrefs::UseInMemory();
        Start(c.flags);
        EXPECT_EQ(Visible(), c.visible) << c.flags.size() << " flags";
    }
}

TEST_F(HudTest, CallingTheDroneShowsTheSteerButtonATenthOfASecondLater) {
    Start({"has_drone"});
    Time::SetTimeScale(0.0f);  // the delay runs in real time
    Hud().ClickToCallDrone();
    EXPECT_TRUE(drone->isWorking);
    EXPECT_EQ(Crosshair().current_item, ItemHand::joystick);
    // Before the call this read 11110: pickUpBtn and btnSwitch have gone, and controlDrone is
    // still to come.
    EXPECT_EQ(Visible(), "10100");
    // Measured at 0.05 and 0.15 seconds, on either side of the 0.1 second delay.
    test.Seconds(0.05f);
    EXPECT_FALSE(Shown(Hud().controlDrone));
    test.Seconds(0.1f);
    EXPECT_TRUE(Shown(Hud().controlDrone));
}

TEST_F(HudTest, SteeringSendsTheDroneToWhatTheCrosshairHitsExceptTheGround) {
    Start({"has_drone"});
    Hud().ClickToMoveDrone();
    EXPECT_EQ(drone->orders, 1);
    EXPECT_EQ(drone->target, Vec3(0.0f)) << "the sky sends it to the world origin";

    const Vec3 eye = Cam().transform().position();
    GameObject* wall = GameObject::Create("Wall");
    // The near face is 100 units away, beyond the forty of the other hands but within the remote's
    // two hundred.
    wall->transform().SetPosition(eye + Vec3(0.0f, 0.0f, 100.5f));
    wall->AddComponent<BoxCollider>();
    Physics::SyncTransforms();
    Hud().ClickToMoveDrone();
    EXPECT_EQ(drone->orders, 2);
    EXPECT_NEAR(drone->target.z, eye.z + 100.0f, 0.02f) << "100 units away: the remote is in hand";

    // Only the tag changes, so the wall is still hit. The target is overwritten first so that a
    // stray order would show there as well as in the count.
    wall->SetTag("Ground");
    drone->target = Vec3(7.0f);
    Hud().ClickToMoveDrone();
    EXPECT_EQ(drone->orders, 2) << "steering at the ground does nothing";
    EXPECT_EQ(drone->target, Vec3(7.0f));
}

TEST_F(HudTest, SwitchCyclesOwnedItems) {
    struct Case {
        std::vector<const char*> flags;
        ItemHand from;
        bool droneOut;
        ItemHand to;
    };
    // Empty hands and the hammer lead to the remote, the remote to the drone, and the drone to the
    // hammer. A step that is not possible leaves the hand as it was: the remote stays while the
    // drone is out, and the drone stays when no hammer is owned.
    const std::vector<Case> cases = {
        {{"has_drone"}, ItemHand::none, false, ItemHand::joystick},
        {{"has_drone", "has_hammer"}, ItemHand::hammer, false, ItemHand::joystick},
        {{"has_drone"}, ItemHand::joystick, false, ItemHand::drone},
        {{"has_drone"}, ItemHand::joystick, true, ItemHand::joystick},
        {{"has_drone", "has_hammer"}, ItemHand::drone, false, ItemHand::hammer},
        {{"has_drone"}, ItemHand::drone, false, ItemHand::drone},
    };
    for (const Case& c : cases) {
        PlayerPrefs::UseInMemory();
        Start(c.flags);
        drone->gameObject().SetActive(c.droneOut);
        Crosshair().SwitchItem(c.from);
        Hud().ClickSwitch();
        EXPECT_EQ(Crosshair().current_item, c.to) << "from " << static_cast<int>(c.from);
        if (c.from == ItemHand::hammer) {
            EXPECT_TRUE(Shown(Hud().callDrone)) << "back to the remote, the drone can be called";
        }
        if (c.to == ItemHand::hammer) {
            EXPECT_FALSE(Shown(Hud().callDrone));
        }
    }
}

TEST_F(HudTest, AFingerLandingOnTheJumpButtonJumpsAtOnce) {
    Start({});
    // Gives the player time to settle on the floor, since the jump depends on being grounded.
    test.Seconds(0.5f);
    ASSERT_TRUE(Movement().grounded);
    const std::optional<Vec2> button = Input::LocateElement("jumpBtn");
    ASSERT_TRUE(button.has_value());
    InputFeed::TouchDown(3, button->x, button->y);
    // Two steps, so that the touch can be read in one and the jump can show in the velocity by the
    // next.
    test.world().Step(0.02f);
    test.world().Step(0.02f);
    EXPECT_GT(Rb().velocity().y, 1.0f) << "before the finger is lifted";
    InputFeed::TouchUp(3, button->x, button->y);
    test.Frames(1);
}

}  // namespace
}  // namespace tollip::game
