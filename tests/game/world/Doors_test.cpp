/*
 * Drives doors, cabinets, a two-state object and story trigger volumes through their touch, open,
 * close and trigger calls, then checks what they leave behind: events raised, colliders, clips,
 * leaf positions and whether the object is still shown. MakeDoor builds the doors for the door and
 * cabinet tests, and its listener counts openings into a variable of the calling test. Timed
 * checks advance the world and look just before and just after a motion should end, so the order
 * of waits and checks matters.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "game/core/PrefsData.h"
#include "game/services/AdsAdapter.h"
#include "game/world/Doors.h"
#include "game/world/StoryTriggers.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::CountingTarget;
using testing::WorldTest;

// A door object with its blocking collider and a leaf child; onComplete counts into `opened`.
template <class D>
D* MakeDoor(int& opened, TypeOpenDoor type) {
    GameObject* object = GameObject::Create("Door");
    object->AddComponent<BoxCollider>();
    GameObject* leaf = GameObject::Create("Leaf", &object->transform());
    auto* door = object->AddComponent<D>();
    door->typeOpenDoor = type;
    // The listener holds a reference to the caller's counter, so that variable has to live as long
    // as the event can still be raised.
    door->onComplete.AddListener([&opened] { ++opened; });
    // For other door types this branch is dropped at compile time, so D need not have a `door`
    // field. A DoubleDoors gets no leaves assigned here; a test that needs them sets left and
    // right itself.
    if constexpr (std::is_same_v<D, SingleDoor>) {
        door->door = Ref<Transform>(&leaf->transform());
    }
    return door;
}

// The pointer is used unchecked, so this suits doors, which keep their collider and disable it,
// and not an opened cabinet, whose collider is gone.
bool Blocks(const Door& door) {
    return door.gameObject().GetComponent<Collider>()->enabled();
}

TEST_F(WorldTest, ASingleDoorSlidesThenGoesOrSwingsAtFortyDegreesASecondAndStays) {
    struct Case {
        const char* name;
        TypeOpenDoor type;
        float stillMoving, done;  // seconds after the opening
        bool staysShown;
    };
    // The two times of a row bracket the end of the motion. At 40 degrees a second a 90 degree
    // swing needs 90 / 40 = 2.25 s: about 86 degrees after 2.15 s, finished by 2.35 s.
    const std::vector<Case> cases = {
        {"slide", TypeOpenDoor::Move, 1.4f, 1.6f, false},
        {"swing of 90 degrees", TypeOpenDoor::Rotate, 2.15f, 2.35f, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        int opened = 0;
        auto* door = MakeDoor<SingleDoor>(opened, row.type);
        door->disOpen = {1.2f, 0.0f, 0.0f};
        door->angle = {0.0f, 90.0f, 0.0f};
        door->TouchButtonDown();  // what a button sends
        EXPECT_EQ(opened, 1) << "raised as the motion starts";
        EXPECT_FALSE(Blocks(*door));

        Seconds(row.stillMoving);
        const Transform& leaf = *door->door;
        EXPECT_TRUE(door->gameObject().activeSelf());
        if (row.type == TypeOpenDoor::Move) {
            EXPECT_LT(leaf.localPosition().x, 1.19f);
        } else {
            EXPECT_LT(leaf.localEulerAngles().y, 89.0f);
        }
        // Time runs on from the first check, so just the rest is waited: 1.6 - 1.4 = 0.2 s for the
        // slide.
        Seconds(row.done - row.stillMoving);
        EXPECT_EQ(door->gameObject().activeSelf(), row.staysShown);
        if (row.type == TypeOpenDoor::Move) {
            EXPECT_NEAR(leaf.localPosition().x, 1.2f, 1e-3);
        } else {
            EXPECT_NEAR(leaf.localEulerAngles().y, 90.0f, 0.01f);
        }

        // Being open already does not silence a door that is still shown: the repeat raises the
        // event again, which gives 2 for the swing.
        door->OpenDoor();
        EXPECT_EQ(opened, row.staysShown ? 2 : 1) << "a hidden door ignores the call";
        // Closing has to restore the collider on both rows, including the slid door, which is
        // inactive by now.
        door->CloseDoor();
        EXPECT_TRUE(Blocks(*door));
    }
}

// Double doors with the ads facade ready.
using DoubleDoorsTest = testing::AdsWorldTest;

TEST_F(DoubleDoorsTest, OpeningPlaysItsClipHidesAfterItAndAsksForAnAdFromSavedMissionFourteen) {
    for (const int saved : {13, 14}) {
        SCOPED_TRACE(saved);
        // The saved mission decides whether an ad is asked for, so it is set before the door
        // opens.
        PrefsData::CurrentMission(saved);
        int opened = 0;
        auto* door = MakeDoor<DoubleDoors>(opened, TypeOpenDoor::Move);
        door->openDoor = Clip("door_open", 1.0f);
        door->closeDoor = Clip("door_close", 1.0f);
        door->animator = Ref<Animator>(AnimatorWith(door->gameObject(), "idle", 1.0f));
        door->animator->clips.push_back(door->openDoor);
        door->animator->clips.push_back(door->closeDoor);

        door->TouchButtonTop();
        EXPECT_EQ(door->animator->currentState(), "door_open");
        EXPECT_EQ(opened, 1);
        // The first pass expects 0 and 0, the second 0 and 1: mission 13 must still have no
        // request to its name after 14 has made one.
        EXPECT_EQ(Count("level 13 int at open_door"), 0);
        EXPECT_EQ(Count("level 14 int at open_door"), saved == 14 ? 1 : 0);
        CloseAd();
        // 0.9 s falls short of the 1.0 s clip, and 0.9 + 0.2 = 1.1 s is past it.
        Seconds(0.9f);
        EXPECT_TRUE(door->gameObject().activeSelf());
        Seconds(0.2f);
        EXPECT_FALSE(door->gameObject().activeSelf()) << "hidden when the clip has played";

        // The door is inactive at this point, so closing has to show it again before the clip can
        // be seen.
        door->CloseDoor();
        EXPECT_TRUE(door->gameObject().activeSelf());
        EXPECT_TRUE(Blocks(*door));
        EXPECT_EQ(door->animator->currentState(), "door_close");
    }
}

TEST_F(WorldTest, ResettingDoubleDoorsPutsTheLeavesBackWhereverTheyWere) {
    int opened = 0;
    auto* door = MakeDoor<DoubleDoors>(opened, TypeOpenDoor::Move);
    door->left = Ref<Transform>(&GameObject::Create("L", &door->transform())->transform());
    door->right = Ref<Transform>(&GameObject::Create("R", &door->transform())->transform());
    // Both leaves start off target on all three axes and are compared exactly, so the reset has to
    // assign fixed local positions; undoing an opening offset would not give these results.
    door->left->SetLocalPosition({-3.0f, 1.0f, 2.0f});
    door->right->SetLocalPosition({5.0f, -1.0f, 0.5f});
    door->ResetDoor();
    EXPECT_EQ(door->left->localPosition(), Vec3(0.0f));
    EXPECT_EQ(door->right->localPosition(), Vec3(1.133851f, 0.0f, 0.0f));
}

TEST_F(WorldTest, CabinetsOpenTheirDoorAndLetWhatIsInsideBeReached) {
    int opened = 0;
    // The cabinet: its own box collider and its door.
    GameObject* cabinetObject = GameObject::Create("Cabinet");
    cabinetObject->AddComponent<BoxCollider>();
    auto* cabinet = cabinetObject->AddComponent<Cabinet>();
    auto* door = MakeDoor<SingleDoor>(opened, TypeOpenDoor::Rotate);
    cabinet->singleDoorObj = Ref<GameObject>(&door->gameObject());
    cabinet->TouchButtonTop();
    // A frame is run before the collider is looked for, so a removal put off to the end of the
    // frame still counts.
    Frames(1);
    EXPECT_TRUE(cabinet->isOpenDoor());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(cabinetObject->GetComponent<BoxCollider>(), nullptr);

    // The second kind: body, door, lid collider as children 0, 1, 2.
    GameObject* second = GameObject::Create("Cabinet2");
    // Kept inactive while it is put together, so that whatever Cabinet2 does on waking finds its
    // children in place.
    second->SetActive(false);
    GameObject::Create("Body", &second->transform());
    auto* door2 = MakeDoor<SingleDoor>(opened, TypeOpenDoor::Rotate);
    // Reparenting appends, so this has to come after Body and before Lid; done after Lid, the door
    // would be child 2 instead of 1.
    door2->transform().SetParent(&second->transform());
    GameObject* lid = GameObject::Create("Lid", &second->transform());
    lid->AddComponent<BoxCollider>();
    auto* cabinet2 = second->AddComponent<Cabinet2>();
    second->SetActive(true);
    cabinet2->IsPickUp();
    EXPECT_TRUE(test.HasLog("you need to press the button on the top to open the cabinet"));
    cabinet2->OpenDoor();
    Frames(1);
    // Both cabinets' doors count into the same variable, so 2 means one opening each.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(lid->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(Cabinet2::instance.get(), cabinet2);
}

TEST_F(WorldTest, AnObjectOpenedFlipsOnEveryTouch) {
    auto* object = GameObject::Create("Tv")->AddComponent<ObjectOpened>();
    std::vector<std::string> raised;
    object->onOpen.AddListener([&raised] { raised.push_back("open"); });
    object->onClose.AddListener([&raised] { raised.push_back("close"); });
    // Both kinds of touch work the same switch: the first opens it, the second closes it,
    // whichever kind is sent.
    object->TouchButtonTop();
    object->TouchButtonDown();
    EXPECT_FALSE(object->isOpen());
    EXPECT_EQ(raised, (std::vector<std::string>{"open", "close"}));
}

TEST_F(WorldTest, StoryTriggersFireOnEveryEntryOfThePlayerTheEndgameOneOnce) {
    CountingTarget* target = Target();
    // Two volumes on one spot: switching the endgame one off leaves the other armed.
    const auto volume = [](const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition({0.0f, 1.0f, 10.0f});
        auto* box = object->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({3.0f, 3.0f, 3.0f});
        return object;
    };
    auto* trigger = volume("Trigger")->AddComponent<CheckTrigger>();
    auto* endgame = volume("Endgame")->AddComponent<CheckTriggerEndgame>();
    int events = 0;
    trigger->onTrigger.AddListener([&events] { ++events; });
    // Both volumes report to one target but are told apart by the call: CheckTrigger sends down
    // touches, the endgame one a top touch. Three entries therefore give 3 downs and 1 top.
    trigger->objectOpen = Ref<GameObject>(&target->gameObject());
    endgame->objectOpen = Ref<GameObject>(&target->gameObject());
    Frames(10);
    for (int entry = 0; entry < 3; ++entry) {
        Body().transform().SetPosition({0.0f, 1.0f, 10.0f});
        Frames(5);
        // The body has to leave and stay out for some frames, or the next pass would continue the
        // same overlap and not be a new entry.
        Body().transform().SetPosition({0.0f, 1.0f, 0.0f});
        Frames(5);
    }
    EXPECT_EQ(events, 3);
    EXPECT_EQ(target->downs, 3);
    EXPECT_EQ(target->tops, 1) << "the endgame volume is spent";

    // Called directly, without physics, so that nothing but the kind of collider passed in can
    // decide the outcome.
    trigger->OnTriggerEnter(*Tagged("Drone")->GetComponent<Collider>());
    EXPECT_EQ(events, 3) << "not the player";
    auto* bare = GameObject::Create("Bare")->AddComponent<CheckTrigger>();
    bare->OnTriggerEnter(PlayerCollider());  // neither events nor target: nothing, and no crash
}

}  // namespace
}  // namespace tollip::game
