/*
 * Exercises the buttons and levers of a level and what they set off. Each test wires its
 * components in code, delivers a press, a contact or a trigger directly, and reads the outcome
 * from a counting target, a colour, an animator's state or a mission's flags. Components that read
 * their fields on waking sit on an object kept inactive until it is wired. The cards the player
 * holds are the crosshair's list of ids, which a test sets before it presses.
 */
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/world/Buttons.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::CountingTarget;
using testing::WorldTest;

// Indexed by the value of ButtonColor, so the order of the entries matters.
const std::vector<Color> kFour = {Color(0, 0, 1, 1), Color(1, 0.8f, 0, 1), Color(1, 0.5f, 0, 1),
                                  Color(0, 1, 0, 1)};
// Ordered by state: locked, then off and ready to press, then on.
const std::vector<Color> kThree = {Color(0.3f, 0.3f, 0.3f, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1)};

// A card button of `color` wired to a counting target, with four card models in its slot.
struct CardButton {
    // These pointers own nothing. The objects belong to the world, so they are good only until the
    // next Build() or the end of the test.
    ButtonDown* button = nullptr;
    CountingTarget* target = nullptr;
    GameObject* model = nullptr;
    std::vector<GameObject*> cards;
    Animator* slot = nullptr;
};

class ButtonsTest : public WorldTest {
  protected:
    CardButton MakeCardButton(ButtonColor color) {
        CardButton made;
        GameObject* object = GameObject::Create("ButtonDown");
        // Inactive while the fields are filled in, so the button does not wake with its colours,
        // slot and cards still missing.
        object->SetActive(false);
        made.button = object->AddComponent<ButtonDown>();
        made.target = testing::WorldTest::Target();
        made.model = Model("ButtonModel");
        made.slot = AnimatorWith(*object, "idle", 1.0f);
        // The slot rests in idle and has the opening clip as a second state, so the name of its
        // current state tells whether the card has slid.
        made.slot->clips.push_back(Clip("card_open_door", 0.5f));
        made.button->buttonColor = color;
        made.button->colors = kFour;
        made.button->ButtonObj = Ref<GameObject>(made.model);
        made.button->ObjectOfThisButton = Ref<GameObject>(&made.target->gameObject());
        made.button->card_anim = Ref<Animator>(made.slot);
        // A card's place in this list is the id that the player must hold, from 0 to 3.
        for (int i = 0; i < 4; ++i) {
            made.cards.push_back(GameObject::Create("Card" + std::to_string(i)));
            made.button->card_colors.emplace_back(made.cards.back());
        }
        object->SetActive(true);
        Frames(1);  // the first frame shows the authored colour
        return made;
    }
};

TEST_F(ButtonsTest, ACardButtonOpensOnlyWithItsColoursCardAndGreenAsksForCardThree) {
    struct Case {
        const char* name;
        ButtonColor color;
        std::vector<int> held;
        bool opens;
        int cardShown;  // the one card showing in the slot, -1 for all as authored
    };
    // The fourth row is the odd one: the press is refused, yet only card 3 shows, because a button
    // authored green has already slid its card at the start. The refused gold button leaves all
    // four cards as they were.
    const std::vector<Case> cases = {
        {"gold with card 1", ButtonColor::gold, {1}, true, 1},
        {"gold without card 1", ButtonColor::gold, {0, 2, 3}, false, -1},
        {"blue with card 0", ButtonColor::blue, {0}, true, 0},
        {"green with card 1 only", ButtonColor::green, {1}, false, 3},
        {"green with card 3", ButtonColor::green, {3}, true, 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Build();
        const CardButton made = MakeCardButton(row.color);
        EXPECT_EQ(ColorOf(*made.model), kFour[static_cast<size_t>(row.color)]) << "authored colour shown";
        // The models share one material, so a recolour made on it directly would tint the other
        // models too.
        EXPECT_NE(SharedMaterial()->color(), kFour[static_cast<size_t>(row.color)]) << "own copy recoloured";
        Crosshair().listIdCarPlayer = row.held;
        // Taken as a difference, so that sounds played before the press do not count.
        const int shotsBefore = Shots();

        Crosshair().CheckObject(&made.button->gameObject(), true);  // the use button aimed at it

        EXPECT_EQ(made.target->downs, row.opens ? 1 : 0);
        EXPECT_EQ(made.target->tops, 0);
        EXPECT_EQ(Shots() - shotsBefore, row.opens ? 1 : 0) << "a refused press is silent";
        // An accepted press turns the button green whatever its colour was; a refused one leaves
        // the colour alone.
        EXPECT_EQ(made.button->buttonColor, row.opens ? ButtonColor::green : row.color);
        const bool slid =
            row.opens || row.color == ButtonColor::green;  // an authored green one slid at start
        EXPECT_EQ(made.slot->currentState(), slid ? "card_open_door" : "idle");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(made.cards[static_cast<size_t>(i)]->activeSelf(),
                      row.cardShown == -1 || i == row.cardShown)
                << "card " << i;
        }
    }
}

TEST_F(ButtonsTest, AnOpenedCardButtonIsPressedAgainOnlyWithCardThree) {
    const CardButton made = MakeCardButton(ButtonColor::gold);
    Crosshair().listIdCarPlayer = {1};
    // The gold button opens to card 1 and turns green, so the second press asks for card 3 and is
    // refused. With card 3 added both later presses count, which makes 1 + 0 + 1 + 1 = 3.
    made.button->IsPickUp();
    made.button->IsPickUp();  // green now: card 1 no longer opens it
    EXPECT_EQ(made.target->downs, 1);
    Crosshair().listIdCarPlayer.push_back(3);
    made.button->IsPickUp();
    made.button->IsPickUp();
    EXPECT_EQ(made.target->downs, 3) << "accepted as often as it is pressed";
}

// A bank of three levers under one controller, each with a 1 s throw, advancing a mission of
// `steps` flags.
class SwitchBankTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject* missionObject = GameObject::Create("Mission_6");
        mission = missionObject->AddComponent<Mission>();
        // Two flags rather than one, so that a second advance of the mission would show in the
        // count.
        mission->processMisson = {false, false};
        GameObject* bank = GameObject::Create("Bank");
        auto* controller = bank->AddComponent<SwitchBtnController>();
        controller->mission = Ref<Mission>(mission);
        for (int i = 0; i < 3; ++i) {
            // The levers hang under the bank, whose controller already exists, because a lever
            // finds its controller on its parent when it wakes.
            GameObject* object = GameObject::Create("Switch" + std::to_string(i), &bank->transform());
            object->SetActive(false);
            auto* lever = object->AddComponent<Switch>();
            lever->stateButtonTop = StateButtonTop::StateOff;
            lever->colors = kThree;
            // The model gets two materials; the tests read the second, at index 1, as the colour
            // of the handle.
            lever->CentralButtonObj = Ref<GameObject>(Model("Lever" + std::to_string(i), 2));
            // As long as the animator's own state, so that the 1 s throw and what is seen of it
            // end together.
            lever->on = Clip("switch_on", 1.0f);
            lever->animator = Ref<Animator>(AnimatorWith(*object, "switch_on", 1.0f));
            object->SetActive(true);
            levers.push_back(lever);
            controller->switches.emplace_back(lever);
        }
    }
    // Each advance of the mission sets one flag, so the number of set flags is the number of
    // advances.
    int Steps() const {
        return static_cast<int>(
            std::count(mission->processMisson.begin(), mission->processMisson.end(), true));
    }

    Mission* mission = nullptr;
    std::vector<Switch*> levers;
};

TEST_F(SwitchBankTest, TheMissionAdvancesWhenTheThirdThrowEndsNotWhenItIsTapped) {
    EXPECT_EQ(levers[0]->controller.get(),
              levers[0]->transform().parent()->gameObject().GetComponent<SwitchBtnController>());
    // Read from the first lever before it is thrown, as the reference for the third, which must
    // still look like this after the others have changed.
    const Color untouched = ColorOf(*levers[0]->CentralButtonObj, 1);
    Crosshair().CheckObject(&levers[0]->gameObject(), true);
    Crosshair().CheckObject(&levers[1]->gameObject(), true);
    // Past the 1 s throw, so both levers are on and only the third is missing.
    Seconds(1.1f);
    EXPECT_EQ(levers[0]->stateButtonTop, StateButtonTop::StateOn);
    EXPECT_EQ(ColorOf(*levers[0]->CentralButtonObj, 1), kThree[2]) << "the handle shows on";
    EXPECT_EQ(ColorOf(*levers[2]->CentralButtonObj, 1), untouched) << "no colour before a throw";
    EXPECT_EQ(Steps(), 0) << "two of three";

    Crosshair().CheckObject(&levers[2]->gameObject(), true);
    EXPECT_EQ(levers[2]->animator->currentState(), "switch_on");
    // The waits stop at 0.9 s and 1.1 s after the tap, on either side of the throw's end, which is
    // when the state changes and the mission advances.
    Seconds(0.9f);
    EXPECT_EQ(levers[2]->stateButtonTop, StateButtonTop::StateOff) << "still throwing";
    EXPECT_EQ(Steps(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Steps(), 1) << "the throw has ended";

    Crosshair().CheckObject(&levers[2]->gameObject(), true);  // thrown: ignored
    // Longer than a throw, so a tap wrongly accepted would have advanced the mission by now.
    Seconds(1.2f);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(SwitchBankTest, PickingTheLastLeverTwiceDuringItsThrowAdvancesTwoSteps) {
    levers[0]->SetState(StateButtonTop::StateOn);
    levers[1]->SetState(StateButtonTop::StateLock);  // a locked lever does not hold the bank back
    levers[2]->IsPickUp();
    Seconds(0.5f);
    // The second pick restarts the animation but does not cancel the first throw's end. The ends
    // fall at 1.0 s and 1.5 s after the first pick; the checks come at about 1.12 s, with one step
    // taken, and 1.62 s, with two.
    levers[2]->IsPickUp();
    Frames(1);
    EXPECT_LT(levers[2]->animator->stateTime(), 0.1f) << "the throw restarts";
    Seconds(0.6f);
    EXPECT_EQ(Steps(), 1);
    Seconds(0.5f);
    EXPECT_EQ(Steps(), 2) << "each throw's end asks the controller";
}

TEST_F(WorldTest, ATopButtonIgnoresTheDroneUntilArmedThenTouchesItsTargetOnce) {
    GameObject* object = GameObject::Create("ButtonTop");
    object->SetActive(false);
    auto* button = object->AddComponent<ButtonTop>();
    CountingTarget* target = Target();
    GameObject* border = GameObject::Create("Border");
    GameObject* model = Model("Central");
    int turnedOn = 0;
    button->colors = kThree;
    button->CentralButtonObj = Ref<GameObject>(model);
    button->borderObj = Ref<GameObject>(border);
    button->objectOfButtonTop = Ref<GameObject>(&target->gameObject());
    button->onTurnOn.AddListener([&turnedOn] { ++turnedOn; });
    object->SetActive(true);
    EXPECT_FALSE(border->activeSelf());
    EXPECT_EQ(ColorOf(*model), kThree[0]);

    GameObject* drone = Tagged("Drone");
    GameObject* other = Tagged("Player");
    // No state has been set on the button, so this also pins that it starts out locked.
    button->OnCollisionEnter(ContactWith(*drone));
    EXPECT_EQ(target->tops, 0) << "locked";

    button->TouchButtonDown();  // armed by its own target call
    EXPECT_EQ(ColorOf(*model), kThree[1]);
    button->OnCollisionEnter(ContactWith(*other));
    EXPECT_EQ(target->tops, 0) << "only the drone presses it";
    button->OnCollisionEnter(ContactWith(*drone));
    // The second contact finds the button already on, so neither the target nor the event may be
    // called again.
    button->OnCollisionEnter(ContactWith(*drone));
    EXPECT_EQ(target->tops, 1);
    EXPECT_EQ(turnedOn, 1);
    EXPECT_TRUE(border->activeSelf());
    EXPECT_EQ(ColorOf(*model), kThree[2]);
}

TEST_F(WorldTest, AFloorPlateSinksUnderThePlayerAndArmsNothing) {
    GameObject* plate = GameObject::Create("Plate");
    GameObject* model = GameObject::Create("PlateModel", &plate->transform());
    // The plate moves its model along the local height, so the model has to start at the raised
    // one.
    model->transform().SetLocalPosition({0.0f, ButtonOnGround::kRaisedHeight, 0.0f});
    auto* ground = plate->AddComponent<ButtonOnGround>();
    auto* top = GameObject::Create("ButtonTop")->AddComponent<ButtonTop>();
    ground->ButtonObj = Ref<GameObject>(model);
    ground->buttonTop = Ref<ButtonTop>(top);

    ground->OnTriggerEnter(PlayerCollider());
    // Enough for the whole way down. On the way up the same 1.6 s is split into 0.75 and 0.85, so
    // the first check can see that the plate has left the bottom.
    Seconds(1.6f);
    EXPECT_NEAR(model->transform().localPosition().y, ButtonOnGround::kPressedHeight, 1e-4);
    EXPECT_EQ(top->stateButtonTop, StateButtonTop::StateLock) << "standing on it arms nothing";
    ground->OnTriggerExit(PlayerCollider());
    Seconds(0.75f);
    EXPECT_GT(model->transform().localPosition().y, ButtonOnGround::kPressedHeight);
    Seconds(0.85f);
    EXPECT_NEAR(model->transform().localPosition().y, ButtonOnGround::kRaisedHeight, 1e-4);

    // Called as another button would call its target; this, and not the player's weight, takes the
    // top button from locked to off.
    ground->TouchButtonTop();
    EXPECT_EQ(top->stateButtonTop, StateButtonTop::StateOff) << "as a target it arms its button";
}

TEST_F(WorldTest, TheDroneOnAFlyButtonSendsThePlayerToTheOtherZoneOnly) {
    struct Case {
        const char* name;
        bool inFirst, inSecond;
        float expectedX;  // where the player ends up
    };
    // The zones stand at -6 and 6 along x, and a player in one is sent to the other. In neither,
    // there is nowhere to go and the player stays at 0.
    const std::vector<Case> cases = {
        {"in neither zone", false, false, 0.0f},
        {"in the first zone", true, false, 6.0f},
        {"in the second zone", false, true, -6.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Build();
        Frames(30);  // settled on the floor
        auto* first = GameObject::Create("P1")->AddComponent<TriggerButtonFly>();
        auto* second = GameObject::Create("P2")->AddComponent<TriggerButtonFly>();
        first->transform().SetPosition({-6.0f, 1.0f, 0.0f});
        second->transform().SetPosition({6.0f, 1.0f, 0.0f});
        if (row.inFirst) {
            // Only tells the zone that the player is inside. The body itself stays near 0, so
            // reaching 6 or -6 can only come from the flight.
            first->OnTriggerEnter(PlayerCollider());
        }
        if (row.inSecond) {
            second->OnTriggerEnter(PlayerCollider());
        }
        auto* fly = GameObject::Create("ButtonFly")->AddComponent<ButtonFly>();
        fly->p1 = Ref<TriggerButtonFly>(first);
        fly->p2 = Ref<TriggerButtonFly>(second);
        int landed = 0;
        fly->onComplete.AddListener([&landed] { ++landed; });

        fly->OnCollisionEnter(ContactWith(*Tagged("Player")));  // not the drone
        fly->OnCollisionEnter(ContactWith(*Tagged("Drone")));
        // Long enough for the flight to end, as the landing event must have fired by the check
        // below.
        Seconds(4.0f);
        EXPECT_NEAR(Body().transform().position().x, row.expectedX, 0.5f);
        // An expected position of 0 doubles as the mark for no flight, and so for no landing
        // event.
        EXPECT_EQ(landed, row.expectedX != 0.0f ? 1 : 0);
    }
}

}  // namespace
}  // namespace tollip::game
