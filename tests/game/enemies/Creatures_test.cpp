/*
 * Checks the timing and side effects of a cat that runs along routes, a cat that wanders between
 * points, an octopus and a scientist. The tests build their objects in code on top of the
 * fixture's scene, start a behaviour, step the game clock, and look just before and just after the
 * moment it should finish. Contacts are handed straight to the collision handlers, so no physical
 * overlap has to be arranged. Component fields are filled in before the clock moves on.
 */
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Creatures.h"
#include "game/ui/CanvasController.h"
#include "game/world/Breakables.h"
#include "game/world/Doors.h"
#include "game/world/Television.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

// The player's scene with the in-game canvas, for the cat's warning notice.
class CreaturesTest : public testing::WorldTest {
  protected:
    void SetUp() override { Build("", R"({ "prefab": "prefabs/InGameCanvas.json" })"); }

    // A route of waypoints held by a path component whose own tween the creature kills.
    static TweenPath* Route(const std::string& name, std::vector<Vec3> waypoints) {
        auto* path = GameObject::Create(name)->AddComponent<TweenPath>();
        path->waypoints = std::move(waypoints);
        return path;
    }
    static bool WarningShown() { return CanvasController::instance->notifyCareful->activeSelf(); }
};

// Counts how often the octopus's attack reaches it, so a break that comes too early or twice can
// be told from one that comes on time.
class CountingBreak : public BreakObject {
  public:
    void Broken() override { ++broken; }
    int broken = 0;
};

// A cat hidden until the level shows it, with three ordinary routes 12 units long and a chase.
struct Cat {
    GameObject* object = nullptr;
    JuanCat* juan = nullptr;
    int started = 0;
    int ended = 0;
};

Cat MakeCat(const std::vector<TweenPath*>& routes, TweenPath* chase) {
    Cat cat;
    cat.object = GameObject::Create("Cat");
    // Inactive before the components go on, so the cat does not wake until a test activates it, by
    // which time its routes are in place.
    cat.object->SetActive(false);
    cat.object->AddComponent<BoxCollider>();
    cat.juan = cat.object->AddComponent<JuanCat>();
    for (TweenPath* route : routes) {
        cat.juan->pathNormal.emplace_back(route);
    }
    // May be null for a test that only calls Chase(false), which runs an ordinary route.
    cat.juan->pathChase = Ref<TweenPath>(chase);
    cat.juan->juan = "icon:pets";
    return cat;
}

TEST_F(CreaturesTest, EachAppearanceTakesTheNextRouteOneUnitASecondFasterAndHidesAtItsEnd) {
    std::vector<TweenPath*> routes;
    for (int i = 0; i < 3; ++i) {
        // The routes lie at x = 10, 20 and 30, so the cat's x alone tells which one it is on.
        const float x = 10.0f * static_cast<float>(i + 1);
        routes.push_back(Route("Route_" + std::to_string(i), {{x, 0, 0}, {x, 0, 12}}));
    }
    Cat cat = MakeCat(routes, Route("Chase", {{0, 0, 30}, {0, 0, 40}}));
    // Route index and speed expected at each appearance. The index wraps after the third route
    // while the speed keeps rising, so the fourth run is back on route 0 but at 9.
    const std::vector<std::pair<int, float>> appearances = {{0, 6}, {1, 7}, {2, 8}, {0, 9}};
    for (const auto& [route, speed] : appearances) {
        SCOPED_TRACE(speed);
        cat.object->SetActive(true);
        cat.juan->Chase(false);
        EXPECT_EQ(cat.juan->countPath(), route);
        EXPECT_EQ(cat.juan->speed(), speed);
        EXPECT_FLOAT_EQ(cat.object->transform().position().x, 10.0f * static_cast<float>(route + 1));
        // At speed 6 the 12 units take 2 s, so the looks fall at 1.9 s and 2.1 s; at speed 9 the
        // run takes 1.33 s and they fall at 1.23 s and 1.43 s.
        Seconds(12.0f / speed - 0.1f);
        EXPECT_TRUE(cat.object->activeSelf()) << "still on its way";
        Seconds(0.2f);
        EXPECT_FALSE(cat.object->activeSelf()) << "hidden at the route's end";
    }
}

TEST_F(CreaturesTest, OnlyAChaseShowsTheWarningAndRaisesItsEvents) {
    struct Case {
        bool chase;
        int events;
    };
    for (const Case row : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(row.chase ? "chase" : "ordinary route");
        // Both rows share one canvas, so the notice is hidden again first and a row cannot pass or
        // fail on what the previous one left showing.
        CanvasController::instance->notifyCareful->SetActive(false);
        Cat cat =
            MakeCat({Route("Route", {{20, 0, 0}, {20, 0, 6}})}, Route("Chase", {{25, 0, 0}, {25, 0, 6}}));
        cat.juan->onStartChase.AddListener([&cat] { ++cat.started; });
        cat.juan->onEndChase.AddListener([&cat] { ++cat.ended; });
        cat.object->SetActive(true);
        cat.juan->Chase(row.chase);
        EXPECT_EQ(WarningShown(), row.chase);
        EXPECT_EQ(cat.started, row.events);
        Seconds(0.9f);
        EXPECT_EQ(cat.ended, 0);
        Seconds(0.3f);  // 6 units at 6 a second
        EXPECT_EQ(cat.ended, row.events);
        EXPECT_FALSE(cat.object->activeSelf());
        // The listeners hold a reference to the local cat, so the object carrying them is
        // destroyed before that variable goes out of scope.
        test.world().DestroyImmediate(cat.object);
    }
}

TEST_F(CreaturesTest, TheCatKillsThePlayerItTouchesAndNothingElse) {
    // At the first run's 6 a second, 60 units take 10 s, so the route is far from over at the last
    // check and only the kill can explain a cat that stands still.
    Cat cat = MakeCat({Route("Route", {{20, 0, 0}, {20, 0, 60}})}, nullptr);
    cat.object->SetActive(true);
    cat.juan->Chase(false);
    Seconds(0.5f);
    cat.juan->OnCollisionEnter(ContactWith(*Tagged("Ground")));
    EXPECT_EQ(Controller().statePlayer, PlayerController::StatePlayer::Living);
    // Taken just before the deadly contact, with no frame in between, so the later comparison can
    // be exact.
    const Vec3 where = cat.object->transform().position();
    cat.juan->OnCollisionEnter(ContactWith(Body()));
    EXPECT_EQ(Controller().statePlayer, PlayerController::StatePlayer::Die);
    Seconds(0.5f);
    EXPECT_EQ(cat.object->transform().position(), where) << "its run stops at the kill";
}

TEST_F(CreaturesTest, AWanderWithOnePointWalksThereAndKeepsGoingThere) {
    GameObject* cat = GameObject::Create("Cat");
    cat->transform().SetPosition({0, 1, 0});
    auto* move = cat->AddComponent<JuanMove>();
    GameObject* point = GameObject::Create("Point");
    // The point is 3 across and 4 along, so the walk is 5 units on the ground plane; its height of
    // 5 must not count, and the cat stays at 1.
    point->transform().SetPosition({3, 5, 4});
    move->objMove.emplace_back(&point->transform());
    move->Move();
    Seconds(0.9f);
    EXPECT_GT(glm::length(cat->transform().position() - Vec3(3, 1, 4)), 0.2f) << "5 units at 5 a second";
    Seconds(0.2f);
    EXPECT_LT(glm::length(cat->transform().position() - Vec3(3, 1, 4)), 1e-3f) << "at its own height";
    // With a single point the next target is the same one again, so the cat must stay put and the
    // index must remain 0 instead of running past the list.
    Seconds(2.0f);
    EXPECT_LT(glm::length(cat->transform().position() - Vec3(3, 1, 4)), 1e-3f);
    EXPECT_EQ(move->count(), 0);
    cat->SetActive(false);
    EXPECT_EQ(CountTweens(&cat->transform()), 0) << "disabled, it stops";
}

// The octopus lives in a room placed away from the origin: its spots are in the room's space.
TEST_F(CreaturesTest, TheOctopusFirstSurfacesWhereItWasPlacedThenAtItsSpotsAndItsAttackBreaks) {
    GameObject* room = GameObject::Create("Room");
    room->transform().SetPosition({100, 2, 0});
    GameObject* object = GameObject::Create("Octopus", &room->transform());
    // Local to the room, so in the world this is (102, -1, 2); a position written in world space
    // by mistake would show up in the checks below.
    object->transform().SetLocalPosition({2, -3, 2});
    auto* breakable = GameObject::Create("Crates")->AddComponent<CountingBreak>();
    auto* octopus = object->AddComponent<Octopus>();
    octopus->obj = Ref<BreakObject>(breakable);
    octopus->locals = {{5, -3, 5}, {-5, -3, 5}, {5, -3, -5}};
    // Added to the placed height of -3, this gives the surface height of -0.6.
    octopus->yIncrease = 2.4f;
    Seconds(1.0f);
    EXPECT_NEAR(octopus->riseHeight(), -0.6f, 1e-5f);
    EXPECT_NEAR(object->transform().localPosition().y, -0.6f, 0.05f) << "up after a second";
    EXPECT_EQ(object->transform().localPosition().x, 2.0f) << "where it was placed";
    EXPECT_EQ(object->transform().localPosition().z, 2.0f);
    // Only the size of x and z is compared, so any of the spots will do and their order is left
    // open. The 3.5 s step lets it move on from the place where it first surfaced.
    for (int pass = 0; pass < 4; ++pass) {
        Seconds(3.5f);
        const Vec3 at = object->transform().localPosition();
        EXPECT_EQ(std::abs(at.x), 5.0f) << "at one of its spots, pass " << pass;
        EXPECT_EQ(std::abs(at.z), 5.0f);
    }
    // The break has to land between 0.45 s and 0.55 s after the call, and once only.
    octopus->Atttack();
    Seconds(0.45f);
    EXPECT_EQ(breakable->broken, 0);
    Seconds(0.1f);
    EXPECT_EQ(breakable->broken, 1);
    EXPECT_NEAR(object->transform().localPosition().y, -0.6f, 1e-4f);
}

TEST_F(CreaturesTest, TheScientistShutsHisDoorOnlyWhenHisTwoSecondRunEnds) {
    GameObject* doorObject = GameObject::Create("Door");
    doorObject->AddComponent<BoxCollider>();
    auto* door = doorObject->AddComponent<SingleDoor>();
    door->typeOpenDoor = TypeOpenDoor::Rotate;
    door->door = Ref<Transform>(&GameObject::Create("Leaf", &doorObject->transform())->transform());
    auto* tv = GameObject::Create("TV")->AddComponent<TV>();
    GameObject* body = GameObject::Create("Scientist");
    auto* scientist = body->AddComponent<Scientist>();
    scientist->tv = Ref<TV>(tv);
    scientist->doorRoom = Ref<Door>(door);
    // Two legs of 4 units walked in 4 s; the way to the hiding place is one diagonal, covered in 2
    // s.
    scientist->pathWatchTV = Ref<TweenPath>(Route("ToTV", {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}}));
    scientist->pathRunHide = Ref<TweenPath>(Route("ToHide", {{4, 0, 4}, {0, 0, 0}}));
    Frames(1);
    tv->Open();
    // The door's collider stands for its state: enabled means shut, disabled means open.
    const auto blocks = [doorObject] { return doorObject->GetComponent<Collider>()->enabled(); };

    scientist->WatchTV();
    EXPECT_FALSE(blocks()) << "his door opens as he sets out";
    Seconds(3.9f);
    EXPECT_GT(glm::length(body->transform().position() - Vec3(4, 0, 4)), 0.05f);
    Seconds(0.2f);
    EXPECT_LT(glm::length(body->transform().position() - Vec3(4, 0, 4)), 1e-3f) << "at the television in 4 s";

    scientist->RunHide();
    EXPECT_FALSE(tv->isOpen()) << "he switches it off at once";
    // Just short of the two seconds, so a door shut at the start of the run would be caught here.
    Seconds(1.9f);
    EXPECT_FALSE(blocks()) << "still running";
    Seconds(0.2f);
    EXPECT_TRUE(blocks()) << "shut behind him";
    EXPECT_LT(glm::length(body->transform().position()), 1e-3f);
}

}  // namespace
}  // namespace tollip::game
