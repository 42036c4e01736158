#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Light.h"
#include "game/core/EnemyControllerBase.h"
#include "game/core/PrefsData.h"
#include "game/world/Buttons.h"
#include "game/world/Elevators.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::WorldTest;

// A platform under the player, flush with the floor, with the two stops of the classic shaft:
// straight up 5, then x to 4 and z to 3. Its button is a ButtonDown2 pressed by the crosshair.
constexpr const char* kPlatform = R"(
  { "name": "Platform", "layer": "whatIsGround", "tag": "Ground",
    "components": [ { "type": "BoxCollider", "size": [3, 0.3, 3], "center": [0, -0.15, 0] },
                    { "type": "ElavatorBase", "typeMove": ["straight", "x_to_z"],
                      "posMove": [[0, 5, 0], [4, 5, 3]], "btn": "@Platform/Button:ButtonDown2" } ],
    "children": [ { "name": "Button", "transform": { "position": [1, 1, 1] },
                    "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [0.3, 0.3, 0.3] },
                                    { "type": "ButtonDown2", "stateButtonTop": "StateOff",
                                      "objectOfButtonTop": "@Platform" } ] } ] })";

class ElevatorsTest : public WorldTest {
  protected:
    void SetUp() override {
        Build("", kPlatform);
        Frames(2);
        platform = test.world().Find("Platform", true)->GetComponent<ElavatorBase>();
        button = test.world().Find("Button", true)->GetComponent<ButtonDown2>();
        ASSERT_NE(platform, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(platform->canMove) << "ready from its first frame";
        ASSERT_EQ(button->stateButtonTop, StateButtonTop::StateOff);
    }
    void Press() { Crosshair().CheckObject(&button->gameObject(), true); }
    // A card button on its own model, starting `color`.
    static ButtonDown* CardButton(ButtonColor color) {
        GameObject* object = GameObject::Create("Reader");
        object->SetActive(false);
        auto* button = object->AddComponent<ButtonDown>();
        button->buttonColor = color;
        button->ButtonObj = Ref<GameObject>(Model("ReaderLight"));
        object->SetActive(true);
        return button;
    }

    Vec3 At() const { return platform->transform().localPosition(); }

    ElavatorBase* platform = nullptr;
    ButtonDown2* button = nullptr;
};

void ExpectNear(const Vec3& seen, const Vec3& expected, float within, const std::string& what) {
    EXPECT_LT(glm::distance(seen, expected), within)
        << what << ": at " << seen.x << ", " << seen.y << ", " << seen.z;
}

// Three presses: up 5 in half a second, then x before z, then round to the first stop; through each
// move the button is lit (on) and a press is ignored, and on arrival the button is armed again.
TEST_F(ElevatorsTest, APlatformCyclesItsStopsAndReArmsItsButtonAfterEachMove) {
    struct Checkpoint {
        float after;  // seconds since the press
        Vec3 at;
    };
    struct Ride {
        const char* name;
        std::vector<Checkpoint> midway;
        float arrivesBy;
        Vec3 stop;
    };
    // Moves run at 10 units a second and start on the frame after the press.
    const std::vector<Ride> rides = {
        {"straight up", {{0.25f, {0, 2.4f, 0}}}, 0.55f, {0, 5, 0}},
        {"x, then z", {{0.2f, {1.9f, 5, 0}}, {0.6f, {4, 5, 2}}}, 0.8f, {4, 5, 3}},
        {"round to the first stop", {{0.25f, {1.9f, 5, 1.4f}}}, 0.55f, {0, 5, 0}},
    };
    for (const Ride& press : rides) {
        SCOPED_TRACE(press.name);
        const int next = platform->curPos();
        Press();
        EXPECT_FALSE(platform->canMove);
        EXPECT_EQ(button->stateButtonTop, StateButtonTop::StateOn);
        float elapsed = 0.0f;
        for (const Checkpoint& checkpoint : press.midway) {
            Seconds(checkpoint.after - elapsed);
            elapsed = checkpoint.after;
            ExpectNear(At(), checkpoint.at, 0.35f, "midway");
        }
        Press();                      // lit: the button does not take it
        platform->TouchButtonDown();  // nor does the platform, sent directly while it moves
        Seconds(press.arrivesBy - elapsed);
        ExpectNear(At(), press.stop, 0.01f, "arrived");
        EXPECT_TRUE(platform->canMove);
        EXPECT_EQ(button->stateButtonTop, StateButtonTop::StateOff) << "armed again";
        EXPECT_EQ(platform->curPos(), (next + 1) % 2) << "one stop on, whatever the extra presses";
    }
}

// The player standing on the deck rides with it, and walking off lets go: the platform's next move
// leaves the player where it is.
TEST_F(ElevatorsTest, ThePlayerIsCarriedWhileStandingOnItAndReleasedWhenStepsOff) {
    Seconds(0.3f);
    ASSERT_EQ(Body().transform().parent(), &platform->transform()) << "standing on the deck";
    Press();
    Seconds(0.8f);
    EXPECT_NEAR(Body().transform().position().y, 5.9f, 0.15f) << "carried up";

    // Off the deck's east edge (the ground is 5 m below).
    InputFeed::HoldJoystick(Vec2(1.0f, 0.0f));
    Seconds(0.6f);
    InputFeed::HoldJoystick(Vec2(0.0f));
    Seconds(1.5f);
    EXPECT_EQ(Body().transform().parent(), nullptr) << "released";
    const Vec3 landed = Body().transform().position();
    EXPECT_NEAR(landed.y, 0.9f, 0.15f) << "down on the floor";
    Press();
    Seconds(1.0f);
    ExpectNear(At(), {4, 5, 3}, 0.01f, "the platform went on");
    EXPECT_LT(glm::distance(Body().transform().position(), landed), 0.2f) << "without the player";
}

// A stand-in for the chasing bird's front, counting the orders the lifts give it.
class CountingBirdFront : public EnemyControllerBase {
  public:
    void Chase() override { ++chases; }
    void KillBird() override { ++kills; }
    int chases = 0;
    int kills = 0;
};

// The two-cab lift: a ride, the player leaving cab 1 brings the return, whose end rides again
// (empty) and shows the bird; the second arrival sends the bird on its chase, and after that the
// lift comes back and stays.
TEST_F(ElevatorsTest, TheTwoCabLiftBringsTheBirdOnItsSecondRideAndSendsItAfterThePlayer) {
    GameObject* liftObject = GameObject::Create("Lift");
    liftObject->SetActive(false);
    Animator* animator = AnimatorWith(*liftObject, "rest", 0.1f);
    animator->clips.push_back(Clip("ride", 3.0f));
    animator->clips.push_back(Clip("return", 3.0f));
    auto* cab1 = GameObject::Create("Cab1")->AddComponent<SmalElevator1>();
    auto* cab2 = GameObject::Create("Cab2")->AddComponent<SmalElevator1>();
    cab1->controlBtnEle1 = Ref<ButtonDown>(CardButton(ButtonColor::gold));
    cab2->controlBtnEle1 = Ref<ButtonDown>(CardButton(ButtonColor::gold));
    GameObject* birdObject = GameObject::Create("Bird");
    auto* bird = birdObject->AddComponent<CountingBirdFront>();
    birdObject->SetActive(false);
    auto* lift = liftObject->AddComponent<Elevator1>();
    lift->smalElevator1 = Ref<SmalElevator1>(cab1);
    lift->smalElevator2 = Ref<SmalElevator1>(cab2);
    lift->start = animator->clips[1];
    lift->back = animator->clips[2];
    lift->bird = Ref<EnemyControllerBase>(bird);
    liftObject->SetActive(true);
    Frames(2);
    const auto buttons = [&] {
        return std::vector<ButtonColor>{cab1->controlBtnEle1->buttonColor, cab2->controlBtnEle1->buttonColor};
    };
    using C = ButtonColor;

    cab1->player_here = true;
    lift->TouchButtonDown();  // the cab's card button, pressed
    EXPECT_EQ(animator->currentState(), "ride");
    EXPECT_EQ(buttons(), (std::vector<C>{C::green, C::green}));
    lift->OnElevatorAnimComplete1();
    EXPECT_EQ(buttons(), (std::vector<C>{C::gold, C::gold}));
    EXPECT_EQ(bird->chases, 0) << "no bird yet";
    Frames(3);
    EXPECT_EQ(animator->currentState(), "ride") << "the player is still in cab 1";

    cab1->player_here = false;
    Frames(1);
    EXPECT_EQ(animator->currentState(), "return");
    lift->OnElevatorAnimComplete2();
    EXPECT_TRUE(birdObject->activeSelf()) << "the return brings the bird";
    EXPECT_EQ(animator->currentState(), "ride") << "and rides again";
    EXPECT_EQ(buttons(), (std::vector<C>{C::gold, C::gold}));
    lift->OnElevatorAnimComplete1();
    EXPECT_EQ(bird->chases, 1);
    Frames(1);
    EXPECT_EQ(animator->currentState(), "return") << "nobody in cab 1: it goes back";
    lift->OnElevatorAnimComplete2();
    EXPECT_EQ(animator->currentState(), "return") << "the bird is out: it stays";
    EXPECT_EQ(bird->chases, 1);
}

// The shuttle kills the bird every time it leaves, wherever it is; its button shows orange while it
// is down and blue once it is back.
TEST_F(ElevatorsTest, TheShuttleKillsTheBirdEvenWhenAlreadyDown) {
    GameObject* birdObject = GameObject::Create("Bird");
    auto* bird = birdObject->AddComponent<CountingBirdFront>();
    EnemyControllerBase::controller = Ref<EnemyControllerBase>(bird);
    auto* shuttle = GameObject::Create("Shuttle")->AddComponent<Elevator2>();
    shuttle->buttonElevator = Ref<ButtonDown>(CardButton(ButtonColor::blue));
    Frames(2);
    shuttle->transform().SetLocalPosition(Vec3(0.0f, 0.0f, Elevator2::kLowZ));

    shuttle->TouchButtonDown();
    EXPECT_EQ(bird->kills, 1);
    EXPECT_EQ(shuttle->buttonElevator->buttonColor, ButtonColor::orange);
    Seconds(2.1f);
    EXPECT_NEAR(shuttle->transform().localPosition().z, Elevator2::kLowZ, 1e-3f);
    shuttle->OnElevator();
    EXPECT_EQ(shuttle->buttonElevator->buttonColor, ButtonColor::blue);
    Seconds(1.0f);
    EXPECT_NEAR(shuttle->transform().localPosition().z, (Elevator2::kLowZ + Elevator2::kHighZ) / 2, 0.3f)
        << "half way in half the time";
    Seconds(1.1f);
    EXPECT_NEAR(shuttle->transform().localPosition().z, Elevator2::kHighZ, 1e-3f);
    shuttle->OfElevator();
    EXPECT_EQ(bird->kills, 2);
    EnemyControllerBase::controller = {};
}

// The end lift: called, it drops its plate, rises and opens; standing in it turns its reader orange
// unless it is green; pressed, it saves chapter 2 at once and takes 10.8 s to sink to the bottom,
// the creature showing 2 s into the descent.
TEST_F(ElevatorsTest, TheEndLiftSavesChapterTwoAtThePressLongBeforeItsDescentEnds) {
    GameObject* liftObject = GameObject::Create("EndLift");
    liftObject->SetActive(false);
    liftObject->transform().SetLocalPosition(Vec3(0.0f, -20.0f, 0.0f));
    AnimatorWith(*liftObject, "rest", 0.1f)->clips.push_back(Clip("elevator", 1.0f));
    GameObject* plate = GameObject::Create("Plate");
    plate->AddComponent<BoxCollider>();
    GameObject* leaf1 = GameObject::Create("Leaf1");
    GameObject* leaf2 = GameObject::Create("Leaf2");
    GameObject* creature = GameObject::Create("Creature");
    Animator* creatureAnimator = AnimatorWith(*creature, "Idle", 1.0f);
    creature->SetActive(false);
    GameObject* lamp = GameObject::Create("Lamp");
    auto* light = lamp->AddComponent<Light>();
    auto* lift = liftObject->AddComponent<ElevatorEndGame>();
    lift->doorLeaf1 = Ref<Transform>(&leaf1->transform());
    lift->doorLeaf2 = Ref<Transform>(&leaf2->transform());
    lift->planeHome5Elevator = Ref<Transform>(&plate->transform());
    lift->buttonDownControl = Ref<ButtonDown>(CardButton(ButtonColor::blue));
    lift->enemy = Ref<Animator>(creatureAnimator);
    lift->pLight = Ref<Light>(light);
    liftObject->SetActive(true);
    Frames(2);
    EXPECT_FALSE(lamp->activeSelf()) << "dark until it rises";

    lift->TouchButtonTop();
    EXPECT_FALSE(plate->GetComponent<Collider>()->enabled());
    Seconds(2.1f);
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_TRUE(lamp->activeSelf());
    Seconds(2.0f);
    EXPECT_NEAR(liftObject->transform().localPosition().y, ElevatorEndGame::kOpenY, 1e-3f);
    Seconds(2.1f);
    EXPECT_NEAR(leaf1->transform().localEulerAngles().y, 270.0f, 0.5f);
    EXPECT_NEAR(leaf2->transform().localEulerAngles().y, 90.0f, 0.5f);

    struct Row {
        ButtonColor before, after;
    };
    for (const Row row :
         {Row{ButtonColor::blue, ButtonColor::orange}, Row{ButtonColor::gold, ButtonColor::orange},
          Row{ButtonColor::green, ButtonColor::green}}) {
        lift->buttonDownControl->SetState(row.before);
        lift->OnCollisionStay(ContactWith(Body()));
        EXPECT_EQ(lift->buttonDownControl->buttonColor, row.after);
    }
    lift->buttonDownControl->SetState(ButtonColor::blue);
    lift->OnCollisionStay(ContactWith(*Tagged("Untagged")));
    EXPECT_EQ(lift->buttonDownControl->buttonColor, ButtonColor::blue) << "only the player counts";

    ASSERT_NE(PrefsData::Chapter(), 2);
    int descents = 0;
    lift->onMoveDown.AddListener([&descents] { ++descents; });
    lift->TouchButtonDown();
    EXPECT_EQ(PrefsData::Chapter(), 2) << "saved at the press";
    EXPECT_EQ(descents, 1) << "told at the press";
    EXPECT_EQ(PlayerPrefs::GetInt("chapter", 0), 2);
    Seconds(1.05f);
    EXPECT_NEAR(leaf1->transform().localEulerAngles().y, 0.0f, 0.5f) << "closed in 1 s";
    EXPECT_FALSE(creature->activeSelf());
    Seconds(1.05f);
    EXPECT_TRUE(creature->activeSelf()) << "2 s down";
    Seconds(8.6f);  // 10.7 s
    EXPECT_GT(liftObject->transform().localPosition().y, ElevatorEndGame::kBottomY + 0.05f)
        << "still sinking";
    Seconds(0.2f);
    EXPECT_NEAR(liftObject->transform().localPosition().y, ElevatorEndGame::kBottomY, 1e-3f);
}

}  // namespace
}  // namespace tollip::game
