#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenPath.h"
#include "game/core/Item.h"
#include "game/core/PrefsData.h"
#include "game/enemies/Birds.h"
#include "game/enemies/EnemyBird.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::WorldTest;

class BirdsTest : public WorldTest {
  protected:
    GameObject* Egg() const {
        GameObject* egg = GameObject::Create("Egg");
        egg->AddComponent<Item>()->nameItem = NameItem::egges;
        return egg;
    }
    // Picks up an egg as the crosshair does; which bird it counts for is the saved chapter's.
    void CollectEggs(int count) {
        for (int i = 0; i < count; ++i) {
            Crosshair().CheckObject(Egg(), false);
        }
    }
    void UseOn(GameObject& object) { Crosshair().CheckObject(&object, true); }

    // The chasing bird at `at`, its route one waypoint long, a body that collides without falling.
    EnemyBird* ChasingBird(const Vec3& at, const Vec3& routeEnd) {
        GameObject* object = GameObject::Create("EnemyBird");
        object->SetActive(false);
        object->SetTag("Boss");
        object->transform().SetPosition(at);
        auto* collider = object->AddComponent<SphereCollider>();
        collider->SetRadius(0.3f);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetFreezeRotation(true);
        AnimatorWith(*object, "Idle", 1.0f)->clips.push_back(Clip("Walking", 1.0f));
        auto* route = object->AddComponent<TweenPath>();
        route->autoplay = false;
        route->waypoints = {routeEnd};
        auto* bird = object->AddComponent<EnemyBird>();
        bird->path = Ref<TweenPath>(route);
        bird->moveSpeed = true;
        object->SetActive(true);
        Frames(2);
        return bird;
    }
    void GiveSoundALoop() {
        GameObject* loop = GameObject::Create("loop");
        sound->loop_source = Ref<AudioSource>(loop->AddComponent<AudioSource>());
        sound->boss_chase = sound->click;
    }
};

// Feeding starts only once all five eggs are in; each use feeds one egg, a use during the 1 s
// shrink is ignored without using an egg, and the use after the last egg reveals the card and
// flashes the eyes, once.
TEST_F(BirdsTest, TheBirdIsFedOnlyAfterAllFiveEggsAndRevealsTheCardOnce) {
    PrefsData::Chapter(1);
    GameObject* birdObject = GameObject::Create("Bird");
    birdObject->SetActive(false);
    GameObject* card = GameObject::Create("GoldCard");
    GameObject* shown = GameObject::Create("EggShown");
    shown->transform().SetLocalScale(Vec3(2.0f));
    GameObject* eyes = Model("Eyes");
    auto* bird = birdObject->AddComponent<Bird>();
    bird->card = Ref<GameObject>(card);
    bird->egges = Ref<GameObject>(shown);
    bird->eyeBird = Ref<MeshRenderer>(eyes->GetComponent<MeshRenderer>());
    int completed = 0;
    bird->onComplete.AddListener([&] { ++completed; });
    birdObject->SetActive(true);
    Frames(1);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(shown->activeSelf());

    CollectEggs(4);
    UseOn(*birdObject);
    EXPECT_EQ(bird->currentNumberEgges, 4) << "four eggs: not fed";
    EXPECT_FALSE(bird->isScaleEgge);
    CollectEggs(1);
    EXPECT_TRUE(bird->IsFullEgees);
    for (int left = 4; left >= 0; --left) {
        SCOPED_TRACE(left);
        UseOn(*birdObject);
        EXPECT_EQ(bird->currentNumberEgges, left);
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_EQ(shown->transform().localScale(), Vec3(2.0f)) << "shown at its own size";
        Seconds(0.5f);
        UseOn(*birdObject);  // mid-shrink
        EXPECT_EQ(bird->currentNumberEgges, left) << "ignored, no egg used";
        Seconds(0.6f);
        EXPECT_FALSE(shown->activeSelf());
    }
    EXPECT_FALSE(card->activeSelf()) << "the last egg fed is not yet the reveal";
    UseOn(*birdObject);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_EQ(completed, 1);
    Seconds(0.55f);
    EXPECT_EQ(bird->eyeBird->material()->color(), Color(1, 0, 0, 1)) << "the first flash is red";
    Seconds(0.5f);
    EXPECT_EQ(bird->eyeBird->material()->color(), Color(0, 0, 0, 1));
    UseOn(*birdObject);
    bird->AddNumberEgges();
    UseOn(*birdObject);
    EXPECT_EQ(completed, 1) << "later uses do nothing";
    Seconds(15.0f);
    EXPECT_EQ(bird->eyeBird->material()->color(), Color(0, 0, 0, 1)) << "the eyes end black";
}

// In chapter 2 the eggs count for the caged bird. With all five in, uses of the box show its eggs
// from the last to the first; the use after sends the bird walking into the cage. A sixth egg keeps
// the box full and counts.
TEST_F(BirdsTest, TheCagedBirdsBoxFillsFromItsLastEggAndTheNextUseSendsTheBirdIn) {
    PrefsData::Chapter(2);
    GameObject* cageObject = GameObject::Create("EggBox");
    cageObject->SetActive(false);
    std::vector<GameObject*> places;
    auto* cage = cageObject->AddComponent<CageBird>();
    for (int i = 0; i < 5; ++i) {
        places.push_back(GameObject::Create("BoxEgg_" + std::to_string(i + 1)));
        cage->eggsInBox.emplace_back(places.back());
    }
    GameObject* birdModel = GameObject::Create("CagedBird");
    Animator* animator = AnimatorWith(*birdModel, "Idle", 1.0f);
    animator->clips.push_back(Clip("Walking", 1.0f));
    cage->bird = Ref<Animator>(animator);
    cage->path = {Vec3(1, 0, 0), Vec3(2, 0, 1), Vec3(2, 0, 3)};
    int walked = 0;
    cage->onComplete.AddListener([&] { ++walked; });
    cageObject->SetActive(true);
    Frames(1);
    for (GameObject* place : places) {
        EXPECT_FALSE(place->activeSelf());
    }

    UseOn(*cageObject);
    EXPECT_EQ(cage->eggsHeld(), 0) << "nothing to put back yet";
    CollectEggs(5);
    ASSERT_TRUE(cage->full());
    for (int shownFrom = 4; shownFrom >= 0; --shownFrom) {
        UseOn(*cageObject);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(places[static_cast<size_t>(i)]->activeSelf(), i >= shownFrom) << "place " << i + 1;
        }
    }
    EXPECT_EQ(walked, 0);
    UseOn(*cageObject);
    EXPECT_EQ(walked, 1);
    EXPECT_EQ(animator->currentState(), "Walking");
    Seconds(5.1f);
    EXPECT_LT(glm::distance(birdModel->transform().position(), Vec3(2, 0, 3)), 1e-3f) << "in the cage in 5 s";
    EXPECT_EQ(animator->currentState(), "Idle");

    CollectEggs(6);
    EXPECT_TRUE(cage->full());
    EXPECT_EQ(cage->eggsHeld(), 6);
}

// Killing the bird spares it while the player is within 5 units: at 4.9 it stays and keeps
// chasing, at 5 it disappears 4 s later.
TEST_F(BirdsTest, TheBirdDiesOnlyFiveUnitsOrMoreFromThePlayer) {
    struct Row {
        float distance;
        bool dies;
    };
    for (const Row row : {Row{4.9f, false}, Row{5.0f, true}}) {
        SCOPED_TRACE(row.distance);
        Build();
        const Vec3 player = Body().transform().position();
        // The route ends where the bird stands: the chase starts at once, away from the player's
        // line so it does not close in before the kill.
        EnemyBird* bird = ChasingBird(player + Vec3(0.0f, 0.0f, 30.0f), player + Vec3(0.0f, 0.0f, 30.0f));
        bird->Chase();
        Seconds(0.1f);
        bird->transform().SetPosition(player + Vec3(0.0f, 0.0f, row.distance));
        Rb().SetIsKinematic(true);  // the player stands still and the bird is stopped to measure
        bird->BirdStop();
        bird->Die();
        Seconds(3.9f);
        EXPECT_TRUE(bird->gameObject().activeSelf());
        Seconds(0.2f);
        EXPECT_EQ(bird->gameObject().activeSelf(), !row.dies);
    }
}

// A chasing bird that flies into a body tagged "Door" stops and goes idle, its loop cue silent; one
// tagged otherwise does not stop it.
TEST_F(BirdsTest, AChasingBirdIsStoppedByADoor) {
    GiveSoundALoop();
    const Vec3 player = Body().transform().position();
    GameObject* door = Tagged("Door");
    door->GetComponent<BoxCollider>()->SetSize(Vec3(6.0f, 6.0f, 1.0f));
    door->transform().SetPosition(player + Vec3(0.0f, 1.0f, 6.0f));
    EnemyBird* bird = ChasingBird(player + Vec3(0.0f, 1.0f, 14.0f), player + Vec3(0.0f, 1.0f, 12.0f));
    bird->Chase();
    EXPECT_TRUE(sound->loop_source->isPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(bird->chasing()) << "the route done, it flies at the player";
    Seconds(1.0f);
    EXPECT_FALSE(bird->chasing());
    EXPECT_EQ(bird->GetComponent<Animator>()->currentState(), "Idle");
    EXPECT_FALSE(sound->loop_source->isPlaying());
    EXPECT_GT(bird->transform().position().z, door->transform().position().z) << "held on the far side";
    EXPECT_EQ(PlayerController::instance->statePlayer, PlayerController::StatePlayer::Living);
}

// The catcher grabs the bird when a body tagged "Boss" enters it, whatever that body is, and pins
// it under itself at (10, -2, 0); other bodies are ignored.
TEST_F(BirdsTest, TheCatcherPinsTheBirdUnderItself) {
    EnemyBird* bird = ChasingBird(Vec3(0.0f, 1.0f, 20.0f), Vec3(0.0f, 1.0f, 18.0f));
    bird->Chase();
    Seconds(0.3f);
    ASSERT_TRUE(bird->chasing());
    GameObject* catcherObject = GameObject::Create("Catcher");
    catcherObject->transform().SetPosition(Vec3(3.0f, 4.0f, 5.0f));
    auto* catcher = catcherObject->AddComponent<EnemyCatch>();
    catcher->enemyBird = Ref<EnemyBird>(bird);

    catcher->OnTriggerEnter(*Tagged("Player")->GetComponent<Collider>());
    EXPECT_TRUE(bird->chasing()) << "not a Boss";
    catcher->OnTriggerEnter(*Tagged("Boss")->GetComponent<Collider>());
    EXPECT_FALSE(bird->chasing());
    EXPECT_EQ(bird->transform().parent(), &catcherObject->transform());
    EXPECT_EQ(bird->transform().localPosition(), EnemyCatch::kHeldAt);
    Seconds(0.5f);
    EXPECT_EQ(bird->transform().localPosition(), EnemyCatch::kHeldAt) << "and it stays there";
}

}  // namespace
}  // namespace tollip::game
