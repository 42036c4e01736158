/*
 * Checks smaller scene props one by one: moving blocks that carry the player, a door scare, a
 * launched egg and a scrolling belt. Block contacts are handed straight to the collision handlers
 * instead of waiting for physics, so each landing and step off happens exactly when the test says.
 * Animations, the scare and the belt depend on simulated time, which the tests advance between
 * checks.
 */
#include "game/world/Props.h"

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/Doors.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::WorldTest;

TEST_F(WorldTest, AMovingBlockPlaysItsClipAndCarriesThePlayerStandingOnItUntilTheyStepOff) {
    for (const bool opposite : {true, false}) {
        SCOPED_TRACE(opposite);
        // A fresh scene for each setting, so the player starts without a parent and the rail and
        // block are built anew.
        Build();
        GameObject* rail = GameObject::Create("Rail");
        Animator* animator = AnimatorWith(*rail, "block_a", 2.0f);
        animator->clips.push_back(Clip("block_b", 2.0f));
        GameObject* object = GameObject::Create("Block", &rail->transform());
        // Inactive until opposite and both clips are set, because the block chooses its clip when
        // it starts: clip1 if opposite is true, clip2 if not.
        object->SetActive(false);
        auto* block = object->AddComponent<Block>();
        block->opposite = opposite;
        block->clip1 = animator->clips[0];
        block->clip2 = animator->clips[1];
        int landed = 0;
        block->onCollision.AddListener([&landed] { ++landed; });
        object->SetActive(true);
        Frames(1);
        EXPECT_EQ(animator->currentState(), opposite ? "block_a" : "block_b");

        block->OnCollisionEnter(ContactWith(*Tagged("Crate")));
        EXPECT_EQ(Body().transform().parent(), nullptr) << "only the player rides";
        block->OnCollisionEnter(ContactWith(Body()));
        EXPECT_EQ(Body().transform().parent(), &block->transform());
        // Still 1 after two contacts: the crate's did not raise the event.
        EXPECT_EQ(landed, 1);
        const Vec3 before = Body().transform().position();
        // The block is moved by hand, so the carrying is tested through the parent link alone and
        // not through the clip's motion.
        object->transform().SetPosition(object->transform().position() + Vec3(2.0f, 0.0f, 0.0f));
        EXPECT_NEAR(Body().transform().position().x, before.x + 2.0f, 1e-4f) << "carried along";
        block->OnCollisionExit(ContactWith(Body()));
        EXPECT_EQ(Body().transform().parent(), nullptr) << "stepping off lets go";
    }
}

TEST_F(WorldTest, ABlockThatWaitsForItsRiderStartsOnTheFirstLandingAndNotAgain) {
    Build();
    GameObject* rail = GameObject::Create("Rail");
    Animator* animator = AnimatorWith(*rail, "ride", 4.0f);
    GameObject* object = GameObject::Create("Block", &rail->transform());
    object->SetActive(false);
    auto* block = object->AddComponent<Block>();
    // Setting this clip is what makes the block wait; the blocks of the previous test leave it
    // empty and play from the start.
    block->rideOnLanding = animator->clips[0];
    object->SetActive(true);
    Frames(1);
    EXPECT_NE(animator->currentState(), "ride") << "waits for its rider";

    block->OnCollisionEnter(ContactWith(Body()));
    EXPECT_EQ(animator->currentState(), "ride");
    // A quarter of the 4 s clip, so the ride is well under way but far from over when the second
    // contact comes.
    Seconds(1.0f);
    const float played = animator->stateTime();
    ASSERT_GT(played, 0.5f);
    block->OnCollisionExit(ContactWith(Body()));
    block->OnCollisionEnter(ContactWith(Body()));
    // A restart would put the state time back near 0; the small tolerance only absorbs rounding.
    EXPECT_GE(animator->stateTime(), played - 1e-4f) << "a second contact does not restart the ride";
}

TEST_F(WorldTest, TheDoorScareOpensTheDoorLeapsTheCreatureOutAndShutsTheDoorASecondLater) {
    // Replaces the closing with a counter, so the test sees when the scare asks for it without
    // needing a door that moves.
    struct CountingDoor : Door {
        void CloseDoor() override { ++closed; }
        int closed = 0;
    };
    auto* door = GameObject::Create("ScareDoor")->AddComponent<CountingDoor>();
    int opened = 0;
    door->onComplete.AddListener([&opened] { ++opened; });
    GameObject* creature = GameObject::Create("Creature");
    auto* scare = GameObject::Create("Scare")->AddComponent<DecorHorror>();
    scare->door = Ref<Door>(door);
    scare->boss = Ref<Transform>(&creature->transform());
    scare->posOutLocal = Vec3(0.0f, 0.0f, -2.0f);
    // The growl needs a clip to be counted as a shot.
    sound->moster_growl = sound->pick_item;

    const int shots = Shots();
    scare->PlayHorror();
    EXPECT_EQ(opened, 1);
    EXPECT_GT(Shots(), shots) << "the growl";
    // By 0.25 s the leap is finished and the door not yet shut; 0.8 s later, at 1.05 s, the close
    // must have been requested.
    Seconds(0.25f);
    EXPECT_NEAR(creature->transform().localPosition().z, -2.0f, 1e-4f);
    EXPECT_EQ(door->closed, 0);
    Seconds(0.8f);
    EXPECT_EQ(door->closed, 1);
    Seconds(1.0f);
    EXPECT_NEAR(creature->transform().localPosition().z, -2.0f, 1e-4f) << "the creature stays out";
}

TEST_F(WorldTest, AnEggIsLaunchedByItsButtonAndABeltScrollsWithTime) {
    GameObject* egg = GameObject::Create("Egg");
    egg->AddComponent<SphereCollider>();
    auto* body = egg->AddComponent<Rigidbody>();
    // Without gravity the velocity is exactly the launch value, and it is read before a frame can
    // change it.
    body->SetUseGravity(false);
    egg->AddComponent<Egge>()->TouchButtonTop();
    EXPECT_EQ(body->velocity(), Egge::kLaunch);

    GameObject* belt = Model("Belt");
    auto* scroll = belt->AddComponent<ScrollTexture>();
    scroll->speed = 0.25f;
    Frames(1);
    const float start = Time::time();
    Seconds(2.0f);
    const MeshRenderer& renderer = *belt->GetComponent<MeshRenderer>();
    const Vec2 offset = renderer.sharedMaterials()[0]->mainTextureOffset();
    EXPECT_NEAR(offset.x, Time::time() * 0.25f, 1e-3f);
    // Two seconds at 0.25 add about 0.5 to the offset; asking for more than 0.45 leaves room for
    // frame rounding and still proves that it moved.
    EXPECT_GT(offset.x, start * 0.25f + 0.45f);
    // Scrolling the shared material would move the texture on everything else that uses it.
    EXPECT_NE(renderer.sharedMaterials()[0], SharedMaterial()) << "its own copy scrolls";
}

}  // namespace
}  // namespace tollip::game
