#pragma once
// The Bullet side of the simulation: one per world, owned by the physics system. Internal to
// engine/physics; no public header includes this, so game code never sees Bullet.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"

namespace tollip {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
struct BodyRecord;

// A transform's world pose, compared exactly to notice that game code has moved it.
struct Pose {
    Vec3 position{0.0f};
    Quat rotation = kIdentityRotation;
    Vec3 scale{1.0f};
    bool operator==(const Pose&) const = default;
};

Pose PoseOf(const Transform& transform);
// The layer table's collision matrix, one row per layer.
std::array<uint32_t, LayerTable::kLayerCount> CurrentLayerMasks();

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// What a Bullet collision object stands for; its user pointer points at one of these.
struct Owner {
    enum class Kind { kCollider, kBody };
    Kind kind = Kind::kCollider;
};

// A Bullet shape with whatever it keeps alive.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTransform offset = btTransform::getIdentity();  // the collider's centre, scaled
};

struct ColliderRecord : Owner {
    Collider* collider = nullptr;
    BodyRecord* body = nullptr;  // the body this collider belongs to, if any
    bool isPart = false;         // a solid part of body's shape, with no collision object of its own
    BuiltShape built;
    std::unique_ptr<btCollisionObject> object;  // when not a part
    Pose pose;
    Pose relative;  // a part's pose relative to its body
    int layer = 0;
};

struct BodyRecord : Owner {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> emptyShape;
    std::vector<ColliderRecord*> parts;      // solid colliders, in child-shape order
    std::vector<ColliderRecord*> followers;  // triggers that belong to the body
    Pose pose;
    Vec3 velocityBeforeStep{0.0f};  // what contacts report: the velocity they met
    int layer = 0;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vec3 movePosition{0.0f};
    Quat moveRotation = kIdentityRotation;
};

class BulletWorld {
  public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    // The body's mass, kinematic flag, gravity, drag or constraints changed.
    void RefreshBody(Rigidbody& rigidbody);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);

    // Forgets contacts that involve a collider of this object; it is about to be freed.
    void ForgetObject(const GameObject& object);
    void ForgetCollider(const Collider& collider);

    // One fixed step: push moved transforms, simulate, write dynamic bodies back, report contacts.
    void Step(float seconds);
    void SyncTransforms();

    void SetGravity(const Vec3& gravity);
    Vec3 gravity() const { return gravity_; }

    bool Raycast(const Ray& ray, float maxDistance, uint32_t mask, bool queryTriggers, RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t mask, bool queryTriggers);

    // Called by Bullet's pair filter.
    bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;

    // Collider of a collision object, with the child-shape index Bullet reports for compounds.
    Collider* ColliderOf(const btCollisionObject& object, int childIndex) const;
    bool Matches(const Collider& collider, uint32_t mask, bool queryTriggers) const;
    // A collider's body's velocity as it went into the last step; zero for static colliders.
    static Vec3 ImpactVelocity(const Collider& collider);

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

  private:
    struct ContactKey {
        uint64_t first = 0;
        uint64_t second = 0;
        auto operator<=>(const ContactKey&) const = default;
    };
    enum class TouchKind { kTrigger, kCollision };
    // Two colliders in contact (or overlapping, for triggers) after a step. The pointers stay valid:
    // a destroyed collider is forgotten before it is freed.
    struct Touch {
        ContactKey key;
        Collider* a = nullptr;  // the one with the lower instance id
        Collider* b = nullptr;
        TouchKind kind = TouchKind::kCollision;
        const btPersistentManifold* manifold = nullptr;  // this step's, for contact points
        bool aIsBody0 = true;
        bool dormant = false;  // neither party awake: still touching, but nothing to report
        // The manifold's two collision objects; null once one has left the simulation.
        const btCollisionObject* body0 = nullptr;
        const btCollisionObject* body1 = nullptr;
    };
    struct Report;

    ColliderRecord* RecordOf(const Collider& collider) const;
    Rigidbody* BodyFor(const Collider& collider) const;
    void Attach(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void RebuildBodyShape(BodyRecord& body);
    void ConfigureBody(BodyRecord& body);
    void AddToWorld(BodyRecord& body);
    void RemoveFromWorld(BodyRecord& body);
    void AddToWorld(ColliderRecord& record);
    void RemoveFromWorld(ColliderRecord& record);
    void WakeTouching(const btCollisionObject& object);
    void ReaddAll();

    void PushTransforms();
    void PushBody(BodyRecord& body);
    void PushStandalone(ColliderRecord& record);
    void PullBodies();
    void ApplyDrag(float seconds);
    std::vector<Touch> CollectTouches() const;
    void ForgetObjectInTouches(const btCollisionObject& object);
    void ReportContacts();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<Touch> touching_;  // sorted by key
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, LayerTable::kLayerCount> layerMasks_{};
};

// Bullet shape for a collider at the given world scale.
BuiltShape BuildShape(const Collider& collider, const Vec3& scale, bool forDynamicBody);

}  // namespace tollip
