// One physics step of a settled pile plus moving bodies, and ray casts against a level-sized static
// scene: each through the engine (components, transforms, contact bookkeeping) and the same work done
// directly with Bullet, in the same run. The ratio of the two medians is the engine's overhead.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace {

using namespace tollip;

// Builds the same physics load twice, once from the engine's components and once from raw Bullet
// objects, and times them as pairs. The spot, velocity, block and ray functions are shared, so
// both sides get the same numbers. In the step pair, EngineScene and BareScene run 150 untimed
// steps in their constructors, then the timed loop steers the moving bodies and takes one step. In
// the ray pair, a static level is filled with blocks and a fixed list of rays is cast round and
// round.
constexpr int kResting = 1000;
constexpr int kMoving = 100;
constexpr float kStep = 0.02f;
constexpr int kStatics = 2000;
constexpr float kLevelSize = 200.0f;

Vec3 RestingSpot(int i) {
    return {(i % 32) * 1.5f - 24.0f, 0.5f, (i / 32) * 1.5f - 24.0f};
}
// A ring of radius 10 at five heights from 5 to 13; i = 7 has height 5 + 2 * 2 = 9. Successive
// bodies are 0.7 radians apart.
Vec3 MovingSpot(int i) {
    return {std::cos(i * 0.7f) * 10.0f, 5.0f + (i % 5) * 2.0f, std::sin(i * 0.7f) * 10.0f};
}
// The moving bodies circle in the air above the pile.
Vec3 CircleVelocity(const Vec3& at) {
    // At a right angle to the horizontal offset from the origin, with half its length as the
    // speed: at (10, 5, 0) this gives (0, 0, 5). The vertical part is 0, so height is kept.
    return Vec3(-at.z, 0.0f, at.x) * 0.5f;
}

// --- the engine ---------------------------------------------------------------------------------

struct EngineScene {
    World world;
    std::vector<Rigidbody*> moving;

    EngineScene() {
        Log::SetStderrEnabled(false);
        world.CreateEmptyScene("Bench");
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
        for (int i = 0; i < kResting; ++i) {
            GameObject* crate = GameObject::Create("Crate");
            crate->transform().SetPosition(RestingSpot(i));
            crate->AddComponent<BoxCollider>();
            crate->AddComponent<Rigidbody>();
        }
        for (int i = 0; i < kMoving; ++i) {
            GameObject* ball = GameObject::Create("Ball");
            ball->transform().SetPosition(MovingSpot(i));
            ball->AddComponent<SphereCollider>();
            auto* body = ball->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            moving.push_back(body);
        }
        // 150 steps of 0.02 are 3 simulated seconds. The balls have no gravity and no velocity
        // yet, so they hang in the air meanwhile.
        for (int i = 0; i < 150; ++i) {  // settle: the pile falls asleep
            world.Step(kStep);
        }
    }
};

// The physics share of a fixed step only (pushing transforms, the step, writing back, contacts),
// not the rest of the frame's modules.
void BM_EngineStep(benchmark::State& state) {
    EngineScene scene;
    PhysicsSystem& physics = *scene.world.GetSystem<PhysicsSystem>();
    for (auto _ : state) {
        for (Rigidbody* body : scene.moving) {
            // Set anew for each step because the direction depends on where the body is now; a
            // velocity set once would carry it off in a straight line.
            body->SetVelocity(CircleVelocity(body->transform().position()));
        }
        physics.OnFixedStep();
    }
    int asleep = 0;
    // The ground has no Rigidbody, hence the null check. With the pile asleep and the balls awake
    // the count is 1,000, the figure to compare with the bare scene's.
    for (GameObject* object : scene.world.AllObjects()) {
        const Rigidbody* body = object->GetComponent<Rigidbody>();
        asleep += body != nullptr && body->IsSleeping() ? 1 : 0;
    }
    state.counters["asleep"] = asleep;
    state.SetItemsProcessed(state.iterations());
}

// --- bare Bullet --------------------------------------------------------------------------------

struct BareScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<btRigidBody*> moving;
    std::vector<btTransform> poses;  // what the engine writes back to transforms

    btRigidBody* AddBody(btCollisionShape* shape, float mass, const Vec3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) {
            shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin({at.x, at.y, at.z});
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody* body = bodies.back().get();
        body->setSleepingThresholds(0.05f, 0.05f);
        world.addRigidBody(body);
        return body;
    }

    BareScene() {
        // Tuned as the engine is: sleeping bodies' boxes are not refreshed every step.
        world.setForceUpdateAllAabbs(false);
        // Comes before the bodies because addRigidBody copies the world's gravity into a body.
        world.setGravity({0, -9.81f, 0});
        // Bullet takes half extents: (50, 0.5, 50) equals the engine ground's size of (100, 1,
        // 100).
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(50, 0.5f, 50)));
        statics.push_back(std::make_unique<btCollisionObject>());
        statics.back()->setCollisionShape(shapes.back().get());
        statics.back()->getWorldTransform().setOrigin({0, -0.5f, 0});
        // Static ground asleep, so that sleeping bodies on it skip the narrow phase, as in the engine.
        statics.back()->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(statics.back().get());
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        btCollisionShape* box = shapes.back().get();
        for (int i = 0; i < kResting; ++i) {
            AddBody(box, 1.0f, RestingSpot(i));
        }
        shapes.push_back(std::make_unique<btSphereShape>(0.5f));
        btCollisionShape* sphere = shapes.back().get();
        for (int i = 0; i < kMoving; ++i) {
            btRigidBody* body = AddBody(sphere, 1.0f, MovingSpot(i));
            // addRigidBody has already given the ball the world's gravity, so it is cleared here;
            // the flag keeps Bullet from putting it back.
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity({0, 0, 0});
            moving.push_back(body);
        }
        // Runs parallel to bodies, so it is sized after the last AddBody and before the first
        // Step, which writes by index.
        poses.resize(bodies.size());
        for (int i = 0; i < 150; ++i) {
            Step();
        }
    }

    void Step() {
        // With 0 substeps Bullet advances by exactly kStep in one go. Allowing substeps would cut
        // time into its default pieces of 1/60 s, and 0.02 s would be sometimes one and sometimes
        // two of them.
        world.stepSimulation(kStep, 0);
        for (size_t i = 0; i < bodies.size(); ++i) {
            if (bodies[i]->isActive()) {
                poses[i] = bodies[i]->getWorldTransform();
            }
        }
    }
};

void BM_BareBulletStep(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state) {
        for (btRigidBody* body : scene.moving) {
            const btVector3& at = body->getWorldTransform().getOrigin();
            const Vec3 velocity = CircleVelocity({at.x(), at.y(), at.z()});
            body->setLinearVelocity({velocity.x, velocity.y, velocity.z});
            // Setting a velocity does not wake a Bullet body; without this a ball that fell asleep
            // while hanging still during the settling steps would stay put.
            body->activate(true);
        }
        scene.Step();
        benchmark::DoNotOptimize(scene.poses.data());
    }
    int asleep = 0;
    for (const auto& body : scene.bodies) {
        asleep += body->isActive() ? 0 : 1;
    }
    state.counters["asleep"] = asleep;
    state.SetItemsProcessed(state.iterations());
}

// --- ray casts ----------------------------------------------------------------------------------

struct Block {
    Vec3 position;
    Vec3 size;
};

// The fixed seed yields the same blocks on each call, so both ray benchmarks cast into one level.
// A block's centre is at half its height, so it stands on the floor: a height of 6 gives y = 3.
std::vector<Block> LevelBlocks() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-kLevelSize / 2, kLevelSize / 2);
    std::uniform_real_distribution<float> extent(0.5f, 6.0f);
    std::vector<Block> blocks;
    for (int i = 0; i < kStatics; ++i) {
        const Vec3 size{extent(random), extent(random), extent(random)};
        blocks.push_back({{across(random), size.y / 2, across(random)}, size});
    }
    return blocks;
}

std::vector<Ray> AimingRays() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-kLevelSize / 2, kLevelSize / 2);
    std::uniform_real_distribution<float> turn(0.0f, 2.0f * kPi);
    std::uniform_real_distribution<float> tilt(-0.3f, 0.1f);
    std::vector<Ray> rays;
    for (int i = 0; i < 1024; ++i) {
        // Drawn once, because sine and cosine must share the angle to form a horizontal direction
        // of length 1. With a tilt of -0.3 added, a ray from 1.6 up meets the floor after 1.6 /
        // 0.3 = 5.3 units unless a block is in the way.
        const float yaw = turn(random);
        rays.emplace_back(Vec3(across(random), 1.6f, across(random)),
                          Vec3(std::sin(yaw), tilt(random), std::cos(yaw)));
    }
    return rays;
}

constexpr float kRayLength = 40.0f;  // the crosshair's reach

void BM_EngineRaycast(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    World world;
    world.CreateEmptyScene("Level");
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({kLevelSize, 1, kLevelSize});
    for (const Block& block : LevelBlocks()) {
        GameObject* object = GameObject::Create("Block");
        object->transform().SetPosition(block.position);
        object->AddComponent<BoxCollider>()->SetSize(block.size);
    }
    world.Step(kStep);
    const std::vector<Ray> rays = AimingRays();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::Raycast(rays[next++ % rays.size()], hit, kRayLength) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}

void BM_BareBulletRaycast(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    const auto add = [&](const Vec3& position, const Vec3& size) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x / 2, size.y / 2, size.z / 2)));
        objects.push_back(std::make_unique<btCollisionObject>());
        objects.back()->setCollisionShape(shapes.back().get());
        objects.back()->getWorldTransform().setOrigin({position.x, position.y, position.z});
        world.addCollisionObject(objects.back().get());
    };
    add({0, -0.5f, 0}, {kLevelSize, 1, kLevelSize});
    for (const Block& block : LevelBlocks()) {
        add(block.position, block.size);
    }
    world.stepSimulation(kStep, 0);
    const std::vector<Ray> rays = AimingRays();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next++ % rays.size()];
        const Vec3 end = ray.GetPoint(kRayLength);
        const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
        const btVector3 to(end.x, end.y, end.z);
        // Made afresh for each ray: it stores the closest hit fraction so far, and a reused one
        // would ignore hits beyond the last ray's.
        btCollisionWorld::ClosestRayResultCallback closest(from, to);
        world.rayTest(from, to, closest);
        hits += closest.hasHit() ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

// The medians appear when the run asks for several repetitions; with a single one the plain result
// is printed.
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareBulletRaycast)->Unit(benchmark::kNanosecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineRaycast)->Unit(benchmark::kNanosecond)->ReportAggregatesOnly(true);
