#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneSource.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

class AgentTest : public ::testing::Test {
  protected:
    // A 20 x 20 floor with its top at y = 0 and a wall 8 wide across the middle, at z = 0.
    void SetUp() override {
        GameObject* level = GameObject::Create("Level");
        level->AddComponent<NavMeshSurface>();
        Block("Floor", {0, -0.5f, 0}, {20, 1, 20}, level);
        Block("Wall", {0, 1, 0}, {8, 2, 0.5f}, level);
        Block("Loose", {8, 3, 8}, {1, 1, 1}, nullptr);  // not under the surface: not walkable ground
    }

    static void Block(const std::string& name, const Vec3& position, const Vec3& size, GameObject* parent) {
        GameObject* block = GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
        block->transform().SetPosition(position);
        block->AddComponent<BoxCollider>()->SetSize(size);
    }

    static NavMeshAgent* Agent(const Vec3& position) {
        GameObject* walker = GameObject::Create("Boss");
        walker->transform().SetPosition(position);
        return walker->AddComponent<NavMeshAgent>();
    }

    TestWorld test;
};

TEST_F(AgentTest, WalksAroundTheWallToItsDestinationAndStops) {
    ASSERT_TRUE(NavMesh::Build());
    NavMeshAgent* agent = Agent({0, 0, -5});
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 10.0f + 1.0f);  // longer than the straight line through the wall
    EXPECT_GE(agent->pathCorners().size(), 3u);

    float widest = 0.0f;
    float fastest = 0.0f;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        test.Frames(1);
        const Vec3 at = agent->transform().position();
        widest = std::max(widest, std::fabs(at.x));
        fastest = std::max(fastest, glm::length(agent->velocity()));
        // Keeps clear of the wall's footprint (by about its radius, less the mesh's simplification).
        const Vec2 outside = glm::max(glm::abs(Vec2(at.x, at.z)) - Vec2(4.0f, 0.25f), Vec2(0.0f));
        ASSERT_GT(glm::length(outside), agent->radius * 0.5f)
            << "walked into the wall at " << at.x << ", " << at.z;
        EXPECT_NEAR(at.y, 0.0f, 0.05f);
    }
    const Vec3 end = agent->transform().position();
    EXPECT_GT(widest, 4.0f);                                    // went round the end of the wall
    EXPECT_LE(glm::length(end - Vec3(0, 0, 5)), 0.5f + 0.05f);  // within the stopping distance
    EXPECT_GT(glm::length(end - Vec3(0, 0, 5)), 0.3f);          // and no nearer: it stopped there
    EXPECT_LE(fastest, agent->speed + 1e-3f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vec3(0.0f));
    test.Seconds(1.0f);
    EXPECT_EQ(agent->transform().position(), end);
    // Facing roughly the way it last walked: towards the goal, +z.
    EXPECT_GT(agent->transform().forward().z, 0.5f);
}

TEST_F(AgentTest, StoppedAgentsHoldAndUnreachableGoalsLeadToTheNearestPoint) {
    ASSERT_TRUE(NavMesh::Build());
    NavMeshAgent* agent = Agent({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    agent->isStopped = true;
    test.Seconds(1.0f);
    EXPECT_EQ(agent->transform().position(), Vec3(-5, 0, -5));
    EXPECT_TRUE(agent->hasPath());

    agent->isStopped = false;
    // The loose block's top is off the mesh; the agent heads for the floor's nearest point instead.
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({8, 3.5f, 8}, hit, 0.2f));
    ASSERT_TRUE(agent->SetDestination({8, 0, 8}));
    test.Seconds(8.0f);
    EXPECT_LT(glm::length(agent->transform().position() - Vec3(8, 0, 8)), 0.1f);
}

TEST_F(AgentTest, AgentOffTheMeshStaysPutAndSaysSo) {
    ASSERT_TRUE(NavMesh::Build());
    NavMeshAgent* agent = Agent({50, 0, 50});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    test.Seconds(0.5f);
    EXPECT_EQ(agent->transform().position(), Vec3(50, 0, 50));
    EXPECT_TRUE(test.HasLog("not close enough to the navigation mesh"));
    // Moved onto the mesh by other means, it takes up walking from there.
    agent->transform().SetPosition({-5, 0, -5});
    test.Frames(1);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({-5, 0, -2}));
    test.Seconds(3.0f);
    EXPECT_LT(glm::length(agent->transform().position() - Vec3(-5, 0, -2)), 0.05f);
}

}  // namespace
}  // namespace tollip::testing

namespace tollip::testing {
namespace {

// A one-scene build list whose scene is a floor under a NavMeshSurface.
class FloorScene final : public SceneSource {
  public:
    class Job final : public SceneLoadJob {
      public:
        explicit Job(Scene& into) : into_(into) {}
        float Step() override {
            World& world = World::current();
            world.BeginConstruction();
            GameObject* level = world.CreateObject("Level", nullptr, &into_);
            level->AddComponent<NavMeshSurface>();
            GameObject* floor = world.CreateObject("Floor", &level->transform());
            floor->transform().SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
            world.EndConstruction({level});
            return 1.0f;
        }
        bool failed() const override { return false; }
        const std::string& error() const override { return error_; }

      private:
        Scene& into_;
        std::string error_;
    };

    int sceneCount() const override { return 1; }
    std::string sceneName(int) const override { return "Floor"; }
    std::unique_ptr<SceneLoadJob> BeginLoad(int, Scene& into) override { return std::make_unique<Job>(into); }
};

TEST(NavMeshBuild, ActivatingASceneBuildsItsMesh) {
    TestWorld test;
    EXPECT_FALSE(NavMesh::available());
    test.world().SetSceneSource(std::make_unique<FloorScene>());
    ASSERT_TRUE(test.world().LoadSceneNow(0));
    EXPECT_TRUE(NavMesh::available());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({1, 1, 1}, hit, 2.0f));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.05f);
    std::vector<Vec3> corners;
    EXPECT_TRUE(NavMesh::CalculatePath({-4, 0, -4}, {4, 0, 4}, corners));
    EXPECT_EQ(corners.size(), 2u);  // open floor: a straight line
}

}  // namespace
}  // namespace tollip::testing
