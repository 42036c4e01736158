/*
 * Mirrors enabled colliders and bodies into a Bullet world, steps it and reports what touched.
 * Each component points to a heap record holding its Bullet object, shape and last known pose; a
 * collider is either a part of a body's shape, a trigger that follows a body, or a standalone
 * object. A step pushes changed transforms in, applies drag, simulates, writes poses back and then
 * compares the touching pairs with those of the step before. Shapes must outlive the objects that
 * use them, so changes go through removal from the world, rebuilding and adding again.
 */
#include "engine/physics/internal/BulletWorld.h"

#include <cassert>

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace tollip {

namespace {

// Bullet's slowest-is-asleep thresholds are meant for metre-sized debris; a walking body at half a
// metre per second must not fall asleep under the player's feet.
constexpr btScalar kSleepLinear = 0.05f;
constexpr btScalar kSleepAngular = 0.05f;
// Caps the length of ray casts, so that an infinite distance still gives a finite end point.
constexpr float kMaxRayLength = 1.0e5f;
// Lower bound for half extents and radii, which keeps a shape with zero size or scale from
// collapsing.
constexpr float kSmallest = 1.0e-3f;

// Replaces Bullet's rule, which multiplies the two values: 0.4 against 0.8 gives 0.6 here and
// would give 0.32 there.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}

btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Bullet asks this when two bounding boxes first meet. A filter callback takes the place of the
// group and mask test, so the group values passed when objects are added decide nothing;
// ShouldPair does.
class PairFilter final : public btOverlapFilterCallback {
  public:
    explicit PairFilter(const BulletWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return world_.ShouldPair(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                                 *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    }

  private:
    const BulletWorld& world_;
};

// The pointer was stored as an Owner*, and must be read back as exactly that type because it
// passes through void*. Only then may `kind` choose the cast to BodyRecord or ColliderRecord.
const Owner* OwnerOf(const btCollisionObject& object) {
    return static_cast<const Owner*>(object.getUserPointer());
}

// Expresses the part in the body's frame: a body at (1, 0, 0) without rotation and a part at (1,
// 2, 0) give (0, 2, 0). Scale is left out because BuildShape has already put it into the shape.
btTransform RelativeTransform(const Pose& body, const Pose& part) {
    const Quat inverse = glm::inverse(body.rotation);
    return ToBullet(inverse * (part.position - body.position), inverse * part.rotation);
}

// Which of a collision object's parties a trigger or contact rule cares about.
struct Party {
    const BodyRecord* body = nullptr;
    // True only with a body that is not kinematic, so a static collider is neither dynamic nor has
    // a body.
    bool dynamic = false;
};

// A trigger's own object resolves to the body it follows, so a trigger below a moving body counts
// as that body's.
Party PartyOf(const btCollisionObject& object) {
    const Owner* owner = OwnerOf(object);
    Party party;
    if (owner == nullptr) {
        return party;
    }
    if (owner->kind == Owner::Kind::kBody) {
        party.body = static_cast<const BodyRecord*>(owner);
    } else {
        party.body = static_cast<const ColliderRecord*>(owner)->body;
    }
    party.dynamic = party.body != nullptr && !party.body->rigidbody->isKinematic();
    return party;
}

// Asked before a report is built, so that contacts nobody hears cost no Collision. DeliverTo
// checks again, since handlers that run in between can change the answer.
bool Listens(const GameObject& object, HookBits hook) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    for (const auto& component : object.components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour != nullptr && behaviour->HasHook(hook) && behaviour->enabled() &&
            behaviour->IsAlive()) {
            return true;
        }
    }
    return false;
}

// The objects told about a collider's contacts: its own, and its body's when that is another.
GameObject* SecondReceiver(const Collider& collider) {
    // Null when the body sits on the collider's own object, which would otherwise be told twice.
    Rigidbody* body = collider.attachedRigidbody();
    if (body != nullptr && &body->gameObject() != &collider.gameObject()) {
        return &body->gameObject();
    }
    return nullptr;
}

bool SideListens(const Collider& collider, HookBits hook) {
    if (Listens(collider.gameObject(), hook)) {
        return true;
    }
    const GameObject* second = SecondReceiver(collider);
    return second != nullptr && Listens(*second, hook);
}

template <class Call>
void DeliverTo(GameObject& object, HookBits hook, Call call) {
    if (!object.IsAlive() || !object.activeInHierarchy()) {
        return;
    }
    // A handler may add, remove or destroy components, so the receivers are gathered as Refs first
    // and the component list is not walked while calling. Each is tested again just before its
    // call.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& component : object.components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (behaviour != nullptr && behaviour->HasHook(hook)) {
            targets.emplace_back(behaviour);
        }
    }
    for (const Ref<Behaviour>& target : targets) {
        Behaviour* behaviour = target.get();
        if (behaviour != nullptr && behaviour->enabled() && behaviour->gameObject().activeInHierarchy()) {
            call(*behaviour);
        }
    }
}

template <class Call>
void DeliverToSide(Collider& collider, HookBits hook, Call call) {
    // Looked up before the first delivery, whose handlers may destroy the collider or move it to
    // another parent.
    const Ref<GameObject> second = SecondReceiver(collider);
    DeliverTo(collider.gameObject(), hook, call);
    if (second) {
        DeliverTo(*second, hook, call);
    }
}

class WakeCallback final : public btBroadphaseAabbCallback {
  public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Static and kinematic objects are passed over: waking is meant for bodies that may have
        // to start moving.
        if (!object->isStaticOrKinematicObject()) {
            object->activate(true);
        }
        return true;
    }
};

}  // namespace

// A snapshot of the whole layer matrix, which PushTransforms compares with the last one to notice
// changes.
std::array<uint32_t, LayerTable::kLayerCount> CurrentLayerMasks() {
    std::array<uint32_t, LayerTable::kLayerCount> masks{};
    for (int layer = 0; layer < LayerTable::kLayerCount; ++layer) {
        masks[static_cast<size_t>(layer)] = Layers().CollisionMask(layer);
    }
    return masks;
}

Pose PoseOf(const Transform& transform) {
    return {transform.position(), transform.rotation(), transform.lossyScale()};
}

// ----------------------------------------------------------------------------------------------
// Shapes

BuiltShape BuildShape(const Collider& collider, const Vec3& scale, bool forDynamicBody) {
    // Scale is built into the shape, so any change of scale means a new shape. The centre uses the
    // signed scale, so mirroring moves it to the other side, while sizes use the magnitude.
    const ColliderShape description = collider.Shape();
    const Vec3 magnitude = glm::abs(scale);
    BuiltShape built;
    built.offset.setOrigin(ToBullet(description.center * scale));
    switch (description.kind) {
        case ColliderShape::Kind::kBox: {
            // Bullet takes half extents: size 2 at scale 3 gives 3.
            const Vec3 half = glm::max(glm::abs(description.size) * magnitude * 0.5f, Vec3(kSmallest));
            built.shape = std::make_unique<btBoxShape>(ToBullet(half));
            break;
        }
        case ColliderShape::Kind::kSphere: {
            // A sphere cannot be stretched, so the largest axis of the scale sets its radius.
            const float largest = std::max({magnitude.x, magnitude.y, magnitude.z});
            built.shape =
                std::make_unique<btSphereShape>(std::max(std::fabs(description.radius) * largest, kSmallest));
            break;
        }
        case ColliderShape::Kind::kCapsule: {
            const int axis = std::clamp(description.direction, 0, 2);
            // The two axes across the capsule scale its radius, the one along it scales its
            // height. Radius 0.5 and height 2 along Y at scale (1, 3, 2) give radius 1 and height
            // 6.
            const float across = std::max(magnitude[(axis + 1) % 3], magnitude[(axis + 2) % 3]);
            const float radius = std::max(std::fabs(description.radius) * across, kSmallest);
            const float height = std::max(std::fabs(description.height) * magnitude[axis], 2.0f * radius);
            // Bullet's capsule height excludes the caps, so radius 1 and height 6 leave 4. The
            // clamp above keeps this from going negative, and a capsule too short for its radius
            // becomes a sphere.
            const float straight = height - 2.0f * radius;
            if (axis == 0) {
                built.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
            } else if (axis == 2) {
                built.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
            } else {
                built.shape = std::make_unique<btCapsuleShape>(radius, straight);
            }
            break;
        }
        case ColliderShape::Kind::kMesh: {
            const TriangleMesh empty;
            // A missing mesh is treated as an empty one and so ends in the warning below.
            const TriangleMesh& mesh = description.mesh ? *description.mesh : empty;
            built.vertices.reserve(mesh.vertices.size() * 3);
            for (const Vec3& vertex : mesh.vertices) {
                const Vec3 scaled = vertex * scale;
                built.vertices.insert(built.vertices.end(), {scaled.x, scaled.y, scaled.z});
            }
            // Bullet does not check indices itself; one outside the vertex list would have it read
            // beyond the array. An incomplete last triangle also rejects the whole mesh.
            bool valid = mesh.indices.size() >= 3 && mesh.indices.size() % 3 == 0;
            for (const int index : mesh.indices) {
                valid = valid && index >= 0 && index < static_cast<int>(mesh.vertices.size());
            }
            if (!valid) {
                Log::Warning("MeshCollider has no usable triangles; it collides with nothing", &collider);
                built.shape = std::make_unique<btEmptyShape>();
                break;
            }
            // Bullet's triangle mesh shape is for objects that do not move dynamically, so a mesh
            // on a dynamic body becomes its convex hull, even when `convex` is off.
            if (description.convex || forDynamicBody) {
                auto hull = std::make_unique<btConvexHullShape>(built.vertices.data(),
                                                                static_cast<int>(mesh.vertices.size()),
                                                                static_cast<int>(3 * sizeof(btScalar)));
                // Well below Bullet's default margin of 0.04, so that the hull stands out less
                // from the visible mesh.
                hull->setMargin(0.01f);
                built.shape = std::move(hull);
                break;
            }
            // The mesh interface stores pointers to the indices and vertices without copying them,
            // so both live in BuiltShape beside the shape. Moving a BuiltShape keeps them valid,
            // because a moved vector keeps its buffer.
            built.indices = mesh.indices;
            built.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(built.indices.size() / 3), built.indices.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(mesh.vertices.size()),
                built.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
            built.shape = std::make_unique<btBvhTriangleMeshShape>(built.meshInterface.get(), true);
            break;
        }
    }
    return built;
}

// ----------------------------------------------------------------------------------------------
// World

BulletWorld::BulletWorld() {
    // These two callbacks are global in Bullet and so apply to every Bullet world in the process.
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get());
    filter_ = std::make_unique<PairFilter>(*this);
    // Installed before anything is added, because pairs are filtered when they are found and not
    // again later.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Static colliders sleep; their boxes are refreshed when they move, not every step.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->setGravity(ToBullet(gravity_));
    layerMasks_ = CurrentLayerMasks();
}

BulletWorld::~BulletWorld() {
    // The components can outlive this world, so their `record_` pointers are cleared, and every
    // object leaves the Bullet world before its record is freed. Velocities are not handed back as
    // they are in RemoveBody.
    for (const auto& body : bodies_) {
        body->rigidbody->record_ = nullptr;
        dynamics_->removeRigidBody(body->body.get());
    }
    for (const auto& record : colliders_) {
        record->collider->record_ = nullptr;
        if (record->object) {
            dynamics_->removeCollisionObject(record->object.get());
        }
    }
}

ColliderRecord* BulletWorld::RecordOf(const Collider& collider) const {
    return collider.record_;
}

// Finds the nearest body at or above the collider that is in the simulation. One without a record
// is passed over, so a collider below a disabled body belongs to the next one up. AddBody and
// RemoveBody rely on this by changing `record_` before they attach colliders again.
Rigidbody* BulletWorld::BodyFor(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body != nullptr && body->record_ != nullptr) {
                return body;
            }
        }
    }
    return nullptr;
}

void BulletWorld::SetGravity(const Vec3& gravity) {
    gravity_ = gravity;
    dynamics_->setGravity(ToBullet(gravity));
    for (const auto& body : bodies_) {
        body->body->activate(true);
    }
}

// --- bodies -------------------------------------------------------------------------------------

void BulletWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.record_ != nullptr) {
        return;
    }
    assert(std::none_of(bodies_.begin(), bodies_.end(),
                        [&rigidbody](const auto& body) { return body->rigidbody == &rigidbody; }));
    auto record = std::make_unique<BodyRecord>();
    record->kind = Owner::Kind::kBody;
    record->rigidbody = &rigidbody;
    record->pose = PoseOf(rigidbody.transform());
    record->layer = rigidbody.gameObject().layer();
    // Kept for the life of the record, as a btRigidBody needs some shape even while the body has
    // no colliders.
    record->emptyShape = std::make_unique<btEmptyShape>();
    // No motion state is given: PullBodies reads the pose from the world transform instead.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, record->emptyShape.get());
    info.m_startWorldTransform = ToBullet(record->pose.position, record->pose.rotation);
    record->body = std::make_unique<btRigidBody>(info);
    record->body->setUserPointer(static_cast<Owner*>(record.get()));
    record->body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    // Velocities set or gathered before enabling, or saved by RemoveBody, take effect here.
    // ConfigureBody clears them again for a kinematic body.
    record->body->setLinearVelocity(ToBullet(rigidbody.velocity_));
    record->body->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
    BodyRecord& body = *record;
    // Must be set before the loop below, because BodyFor sees only bodies that have a record.
    rigidbody.record_ = record.get();
    bodies_.push_back(std::move(record));

    // Colliders already in the simulation below this body now belong to it.
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>()) {
        ColliderRecord* part = collider->record_;
        // Colliders without a record are not enabled yet and join through AddCollider. Those with
        // a nearer body of their own stay with that one.
        if (part != nullptr && BodyFor(*collider) == &rigidbody) {
            // Detaching drops a standalone collider's own object; attaching again builds what it
            // now needs: a part of the body's shape, or (a trigger) an object that follows it.
            Detach(*part);
            Attach(*part);
        }
    }
    // Needed even if the loop attached nothing: this is what configures the body and adds it to
    // the world.
    RebuildBodyShape(body);
}

void BulletWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody.record_;
    if (record == nullptr) {
        return;
    }
    // Done while shape and parts are still in place, since waking the neighbours reads the shape's
    // bounds.
    RemoveFromWorld(*record);
    rigidbody.velocity_ = FromBullet(record->body->getLinearVelocity());
    rigidbody.angularVelocity_ = FromBullet(record->body->getAngularVelocity());
    // Cleared before the colliders are attached again, so that BodyFor passes this body over and
    // finds the next one above, or none.
    rigidbody.record_ = nullptr;
    std::vector<ColliderRecord*> released = record->parts;
    released.insert(released.end(), record->followers.begin(), record->followers.end());
    record->parts.clear();
    record->followers.clear();
    for (ColliderRecord* part : released) {
        // Parts have no Bullet object of their own; followers do, and it must leave the world
        // before it is reset.
        if (!part->isPart) {
            RemoveFromWorld(*part);
        }
        part->isPart = false;
        part->body = nullptr;
        part->object.reset();
    }
    // Frees the btRigidBody, which still points to its parts' shapes, before Attach below replaces
    // those shapes.
    [[maybe_unused]] const size_t erased =
        std::erase_if(bodies_, [record](const auto& body) { return body.get() == record; });
    assert(erased == 1 && "a body's record is owned by exactly one entry");
    for (ColliderRecord* part : released) {
        Attach(*part);
    }
}

void BulletWorld::RefreshBody(Rigidbody& rigidbody) {
    // Rebuilt rather than reconfigured: turning kinematic or dynamic changes what mesh parts may be.
    if (BodyRecord* record = rigidbody.record_) {
        RebuildBodyShape(*record);
    }
}

void BulletWorld::RebuildBodyShape(BodyRecord& body) {
    // Comes first because it reads the old shape's bounds to wake the neighbours, and because
    // Bullet must not hold the body while its shapes are replaced. Adding it again at the end has
    // its pairs filtered afresh.
    RemoveFromWorld(body);
    body.compound.reset();
    body.pose = PoseOf(body.rigidbody->transform());
    btCollisionShape* shape = body.emptyShape.get();
    for (ColliderRecord* part : body.parts) {
        part->pose = PoseOf(part->collider->transform());
        // Remembered so that PushBody can tell when a part moves relative to the body.
        part->relative = Pose{glm::inverse(body.pose.rotation) * (part->pose.position - body.pose.position),
                              glm::inverse(body.pose.rotation) * part->pose.rotation, part->pose.scale};
        part->built = BuildShape(*part->collider, part->pose.scale, !body.rigidbody->isKinematic());
    }
    // A bare shape has no room for a child transform, so it is used alone only if it sits on the
    // body's own object with its centre at the origin. Everything else needs a compound.
    const bool single = body.parts.size() == 1 &&
                        &body.parts[0]->collider->gameObject() == &body.rigidbody->gameObject() &&
                        body.parts[0]->built.offset.getOrigin().isZero();
    if (single) {
        shape = body.parts[0]->built.shape.get();
    } else if (!body.parts.empty()) {
        body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts.size()));
        // Children are added in the order of `parts`, so a child's index is its index in `parts`.
        // ColliderOf and PushBody depend on this.
        for (ColliderRecord* part : body.parts) {
            body.compound->addChildShape(RelativeTransform(body.pose, part->pose) * part->built.offset,
                                         part->built.shape.get());
        }
        shape = body.compound.get();
    }
    // The order matters: ConfigureBody computes inertia from this shape and this rotation.
    body.body->setCollisionShape(shape);
    body.body->setWorldTransform(ToBullet(body.pose.position, body.pose.rotation));
    // Bullet derives a kinematic body's velocity from the gap between the two transforms, so both
    // are set alike to make this a jump and not a movement.
    body.body->setInterpolationWorldTransform(body.body->getWorldTransform());
    ConfigureBody(body);
    AddToWorld(body);
}

void BulletWorld::ConfigureBody(BodyRecord& record) {
    const Rigidbody& settings = *record.rigidbody;
    btRigidBody& body = *record.body;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (settings.isKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        // Bullet expects mass 0 for a kinematic body. Its velocities are cleared as well, and come
        // from MovePosition from here on.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        const float mass = std::max(settings.mass(), 1.0e-4f);
        btVector3 inertia(0, 0, 0);
        if (record.parts.empty()) {
            // The empty shape offers no inertia, so a body without colliders turns like a ball of
            // radius 0.5: 0.4 * mass * 0.25, or 0.1 per kilogram.
            btSphereShape(0.5f).calculateLocalInertia(mass, inertia);
        } else {
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        body.setMassProps(mass, inertia);
        // Forced, because Bullet's ordinary setter will not leave DISABLE_DEACTIVATION, which the
        // body still has if it was kinematic until now.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    const bool gravity = settings.useGravity() && !settings.isKinematic();
    // The flag stops Bullet from giving the body the world's gravity when it is added; without it,
    // `useGravity` off would be undone by AddToWorld.
    body.setFlags(gravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                          : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(gravity ? ToBullet(gravity_) : btVector3(0, 0, 0));
    const uint32_t frozen = settings.constraints();
    // Factor 0 cancels motion along a frozen axis: constraints 2 gives a linear factor of (0, 1,
    // 1).
    const auto factor = [frozen](uint32_t bit) { return (frozen & bit) != 0 ? 0.0f : 1.0f; };
    body.setLinearFactor({factor(kFreezePositionX), factor(kFreezePositionY), factor(kFreezePositionZ)});
    body.setAngularFactor({factor(kFreezeRotationX), factor(kFreezeRotationY), factor(kFreezeRotationZ)});
    // Drag is applied by us, with the game-engine law rather than Bullet's.
    body.setDamping(0.0f, 0.0f);
    // A Bullet body has one friction and one restitution for its whole shape, so the first part's
    // material stands for all of them.
    const PhysicMaterial material =
        record.parts.empty() ? PhysicMaterial{} : record.parts[0]->collider->material();
    body.setFriction(material.friction);
    body.setRestitution(material.bounciness);
}

void BulletWorld::AddToWorld(BodyRecord& body) {
    // Remembered for ShouldPair and for PushBody, which adds the body again when its object's
    // layer no longer matches.
    body.layer = body.rigidbody->gameObject().layer();
    dynamics_->addRigidBody(body.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void BulletWorld::RemoveFromWorld(BodyRecord& body) {
    // Without a broadphase handle the object is not in the world, which makes a second removal
    // harmless.
    if (body.body->getBroadphaseHandle() == nullptr) {
        return;
    }
    WakeTouching(*body.body);
    ForgetObjectInTouches(*body.body);
    dynamics_->removeRigidBody(body.body.get());
}

// --- colliders ----------------------------------------------------------------------------------

void BulletWorld::AddCollider(Collider& collider) {
    if (collider.record_ != nullptr) {
        return;
    }
    auto record = std::make_unique<ColliderRecord>();
    record->kind = Owner::Kind::kCollider;
    record->collider = &collider;
    record->pose = PoseOf(collider.transform());
    // Set before Attach, since rebuilding a body may already look at this collider. The record
    // lives on the heap, so the pointer stays good when `colliders_` grows.
    collider.record_ = record.get();
    ColliderRecord& added = *record;
    colliders_.push_back(std::move(record));
    Attach(added);
}

void BulletWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (record == nullptr) {
        return;
    }
    // Takes the record out of its body and the world before it is freed. A touch it had remains in
    // `touching_` and ends at the next report, unless ForgetCollider drops it.
    Detach(*record);
    collider.record_ = nullptr;
    std::erase_if(colliders_, [record](const auto& c) { return c.get() == record; });
}

void BulletWorld::RefreshCollider(Collider& collider) {
    if (ColliderRecord* record = collider.record_) {
        Detach(*record);
        Attach(*record);
    }
}

// Decides what the collider becomes: a solid one below a body is a part of its shape, a trigger
// below a body gets its own object and is listed as a follower, and one without a body gets its
// own object. So a record that has a body but is no part is a trigger.
void BulletWorld::Attach(ColliderRecord& record) {
    Collider& collider = *record.collider;
    Rigidbody* rigidbody = BodyFor(collider);
    record.body = rigidbody != nullptr ? rigidbody->record_ : nullptr;
    record.isPart = record.body != nullptr && !collider.isTrigger();
    record.pose = PoseOf(collider.transform());
    if (record.isPart) {
        record.body->parts.push_back(&record);
        RebuildBodyShape(*record.body);
        return;
    }
    if (record.body != nullptr) {
        record.body->followers.push_back(&record);
    }
    // This object is static or a trigger, so a mesh may keep its triangles.
    record.built = BuildShape(collider, record.pose.scale, false);
    record.object = std::make_unique<btCollisionObject>();
    record.object->setUserPointer(static_cast<Owner*>(&record));
    record.object->setCollisionShape(record.built.shape.get());
    record.object->setWorldTransform(ToBullet(record.pose.position, record.pose.rotation) *
                                     record.built.offset);
    record.object->setFriction(collider.material().friction);
    record.object->setRestitution(collider.material().bounciness);
    if (collider.isTrigger()) {
        // Triggers stay awake so that a sleeping body inside one still counts as inside.
        record.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                         btCollisionObject::CF_KINEMATIC_OBJECT);
        record.object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        record.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Static objects start asleep, which lets a pair with a sleeping body count as dormant in
        // CollectTouches.
        record.object->forceActivationState(ISLAND_SLEEPING);
    }
    AddToWorld(record);
}

void BulletWorld::Detach(ColliderRecord& record) {
    BodyRecord* body = record.body;
    // `built` is kept on this path, because the body still uses the shape until RebuildBodyShape
    // has taken it out of the world.
    if (record.isPart && body != nullptr) {
        std::erase(body->parts, &record);
        record.isPart = false;
        record.body = nullptr;
        RebuildBodyShape(*body);
        return;
    }
    if (body != nullptr) {
        std::erase(body->followers, &record);
    }
    // World, object, shape: each refers to the next, so they are let go in this order.
    RemoveFromWorld(record);
    record.object.reset();
    record.built = BuiltShape{};
    record.body = nullptr;
}

void BulletWorld::AddToWorld(ColliderRecord& record) {
    if (!record.object) {
        return;
    }
    record.layer = record.collider->gameObject().layer();
    dynamics_->addCollisionObject(record.object.get(), btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
    // A sleeping body would not notice a collider that appears inside it or under it.
    WakeTouching(*record.object);
}

void BulletWorld::RemoveFromWorld(ColliderRecord& record) {
    if (!record.object || record.object->getBroadphaseHandle() == nullptr) {
        return;
    }
    WakeTouching(*record.object);
    ForgetObjectInTouches(*record.object);
    dynamics_->removeCollisionObject(record.object.get());
}

// Wakes what rests on or overlaps the object, so that a sleeping body does not hang in the air
// when its floor goes. Manifolds give the partners from the last step, the box test gives whatever
// is at the object's present place. After a move, this reaches both the old neighbours and the new
// ones.
void BulletWorld::WakeTouching(const btCollisionObject& object) {
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (a == &object || b == &object) {
            const_cast<btCollisionObject*>(a == &object ? b : a)->activate(true);
        }
    }
    if (object.getBroadphaseHandle() != nullptr) {
        btVector3 low;
        btVector3 high;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
        WakeCallback wake;
        broadphase_->aabbTest(low, high, wake);
    }
}

// Removing and adding again makes Bullet find every pair anew and put it through ShouldPair under
// the current layer matrix.
void BulletWorld::ReaddAll() {
    for (const auto& body : bodies_) {
        RemoveFromWorld(*body);
        AddToWorld(*body);
    }
    for (const auto& record : colliders_) {
        RemoveFromWorld(*record);
        AddToWorld(*record);
    }
}

void BulletWorld::ForgetObject(const GameObject& object) {
    // A dropped pair reports no exit. ReportContacts uses the colliders of stored pairs unchecked,
    // so pairs of a destroyed object have to leave here first.
    std::erase_if(touching_, [&object](const Touch& touch) {
        return &touch.a->gameObject() == &object || &touch.b->gameObject() == &object;
    });
}

void BulletWorld::ForgetCollider(const Collider& collider) {
    std::erase_if(touching_,
                  [&collider](const Touch& touch) { return touch.a == &collider || touch.b == &collider; });
}

// --- filtering ----------------------------------------------------------------------------------

bool BulletWorld::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    const Owner* ownerA = OwnerOf(a);
    const Owner* ownerB = OwnerOf(b);
    if (ownerA == nullptr || ownerB == nullptr) {
        return false;
    }
    const Party partyA = PartyOf(a);
    const Party partyB = PartyOf(b);
    if (partyA.body == nullptr && partyB.body == nullptr) {
        return false;  // two static colliders never report anything
    }
    // Both are non-null here, as the case of two missing bodies has already returned.
    if (partyA.body == partyB.body) {
        return false;  // a body's own triggers
    }
    const auto layerOf = [](const Owner* owner) {
        return owner->kind == Owner::Kind::kBody ? static_cast<const BodyRecord*>(owner)->layer
                                                 : static_cast<const ColliderRecord*>(owner)->layer;
    };
    const auto emptyBody = [](const Owner* owner) {
        return owner->kind == Owner::Kind::kBody && static_cast<const BodyRecord*>(owner)->parts.empty();
    };
    // A body without parts has no collider that could be named in a report.
    if (emptyBody(ownerA) || emptyBody(ownerB)) {
        return false;
    }
    return Layers().LayersCollide(layerOf(ownerA), layerOf(ownerB));
}

Collider* BulletWorld::ColliderOf(const btCollisionObject& object, int childIndex) const {
    const Owner* owner = OwnerOf(object);
    if (owner == nullptr) {
        return nullptr;
    }
    if (owner->kind == Owner::Kind::kCollider) {
        return static_cast<const ColliderRecord*>(owner)->collider;
    }
    const auto& parts = static_cast<const BodyRecord*>(owner)->parts;
    if (parts.empty()) {
        return nullptr;
    }
    // With one part the index may be something else, such as a triangle's number, so it is
    // ignored. An index outside the list, such as -1, also falls back to the first part.
    if (parts.size() == 1 || childIndex < 0 || childIndex >= static_cast<int>(parts.size())) {
        return parts[0]->collider;
    }
    return parts[static_cast<size_t>(childIndex)]->collider;
}

bool BulletWorld::Matches(const Collider& collider, uint32_t mask, bool queryTriggers) const {
    const int layer = collider.gameObject().layer();
    // The range check keeps the shift defined. With mask 8, layer 3 gives 8 >> 3 & 1 = 1 and
    // passes, and layer 2 gives 0.
    return layer >= 0 && layer < LayerTable::kLayerCount && (mask >> layer & 1u) != 0 &&
           (queryTriggers || !collider.isTrigger());
}

// --- stepping -----------------------------------------------------------------------------------

void BulletWorld::SyncTransforms() {
    PushTransforms();
}

void BulletWorld::PushTransforms() {
    // Pairs are filtered when Bullet first finds them; a changed matrix has them found afresh.
    if (const auto masks = CurrentLayerMasks(); masks != layerMasks_) {
        layerMasks_ = masks;
        ReaddAll();
    }
    // Bodies may rebuild (and so re-add) themselves while being pushed; walk a copy.
    std::vector<BodyRecord*> bodies;
    bodies.reserve(bodies_.size());
    for (const auto& body : bodies_) {
        bodies.push_back(body.get());
    }
    for (BodyRecord* body : bodies) {
        PushBody(*body);
    }
    for (const auto& record : colliders_) {
        // Parts have no object of their own; PushBody moves them with their body.
        if (!record->isPart) {
            PushStandalone(*record);
        }
    }
}

void BulletWorld::PushBody(BodyRecord& record) {
    const Rigidbody& settings = *record.rigidbody;
    btRigidBody& body = *record.body;
    const Pose now = PoseOf(settings.transform());
    // Scale is built into the shapes, so they must be made again. The rebuild also takes over the
    // new pose and layer, which leaves nothing else to push.
    if (now.scale != record.pose.scale) {
        RebuildBodyShape(record);
        return;
    }
    if (settings.gameObject().layer() != record.layer) {
        RemoveFromWorld(record);
        AddToWorld(record);
    }
    if (record.hasMovePosition || record.hasMoveRotation) {
        const btTransform& current = body.getWorldTransform();
        // A half that was not requested keeps Bullet's current value, so MovePosition alone does
        // not turn the body.
        const btTransform target(
            record.hasMoveRotation ? ToBullet(record.moveRotation) : current.getRotation(),
            record.hasMovePosition ? ToBullet(record.movePosition) : current.getOrigin());
        body.setWorldTransform(target);
        // For a kinematic body the old interpolation transform is left in place, and Bullet turns
        // the gap into a velocity that pushes others: 0.1 m in a step of 0.02 s is 5 m/s. A
        // dynamic body gets both transforms and is simply put there.
        if (!settings.isKinematic()) {
            body.setInterpolationWorldTransform(target);
        }
        body.activate(true);
    } else if (now != record.pose) {
        // Moved by game code or by a parent: a teleport, for kinematic bodies too, so that a
        // platform moved by its transform carries its riders without flinging them.
        const btTransform target = ToBullet(now.position, now.rotation);
        body.setWorldTransform(target);
        body.setInterpolationWorldTransform(target);
        body.activate(true);
        // Without this, the same change would count as a new teleport at the next push.
        record.pose = now;
    }
    // Without a compound there is nothing to shift: a single part sits on the body's own object.
    if (record.compound) {
        for (size_t i = 0; i < record.parts.size(); ++i) {
            ColliderRecord& part = *record.parts[i];
            // Shares the body's transform, so it cannot move relative to it.
            if (&part.collider->gameObject() == &settings.gameObject()) {
                continue;
            }
            const Pose partPose = PoseOf(part.collider->transform());
            if (partPose.scale != part.pose.scale) {
                RebuildBodyShape(record);
                return;
            }
            const Pose relative{glm::inverse(now.rotation) * (partPose.position - now.position),
                                glm::inverse(now.rotation) * partPose.rotation, partPose.scale};
            if (relative != part.relative) {
                part.relative = relative;
                part.pose = partPose;
                record.compound->updateChildTransform(
                    static_cast<int>(i), ToBullet(relative.position, relative.rotation) * part.built.offset);
                body.activate(true);
            }
        }
    }
}

void BulletWorld::PushStandalone(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    if (collider.gameObject().layer() != record.layer) {
        RemoveFromWorld(record);
        AddToWorld(record);
    }
    const Pose now = PoseOf(collider.transform());
    // Compares with the pose last pushed, so a collider that stays put costs no Bullet call.
    if (now == record.pose) {
        return;
    }
    const bool rescaled = now.scale != record.pose.scale;
    record.pose = now;
    btCollisionObject& object = *record.object;
    if (rescaled) {
        // The object leaves the world while its old shape still exists, as waking the neighbours
        // reads that shape.
        RemoveFromWorld(record);
        record.built = BuildShape(collider, now.scale, false);
        object.setCollisionShape(record.built.shape.get());
    }
    object.setWorldTransform(ToBullet(now.position, now.rotation) * record.built.offset);
    if (rescaled) {
        AddToWorld(record);
    } else if (object.isStaticObject()) {
        dynamics_->updateSingleAabb(&object);
        WakeTouching(object);
    }
}

void BulletWorld::ApplyDrag(float seconds) {
    for (const auto& record : bodies_) {
        const Rigidbody& settings = *record->rigidbody;
        btRigidBody& body = *record->body;
        record->velocityBeforeStep = Vec3(0.0f);
        if (settings.isKinematic() || !body.isActive()) {
            continue;
        }
        // Taken before drag and before the solver changes it in a collision, so ImpactVelocity can
        // report the speed of approach. Kinematic and sleeping bodies keep the zero set above.
        record->velocityBeforeStep = FromBullet(body.getLinearVelocity());
        if (settings.drag() > 0.0f) {
            // Drag 2 at a step of 0.02 s keeps 1 / 1.04, about 0.96, so 10 m/s becomes 9.6. The
            // factor stays above 0 for any positive drag, so drag alone cannot reverse the motion.
            const btScalar kept = 1.0f / (1.0f + seconds * settings.drag());
            const btVector3& velocity = body.getLinearVelocity();
            body.setLinearVelocity(settings.dragVertical()
                                       ? velocity * kept
                                       : btVector3(velocity.x() * kept, velocity.y(), velocity.z() * kept));
        }
        if (settings.angularDrag() > 0.0f) {
            body.setAngularVelocity(body.getAngularVelocity() / (1.0f + seconds * settings.angularDrag()));
        }
    }
}

void BulletWorld::PullBodies() {
    for (const auto& record : bodies_) {
        const bool moved = record->hasMovePosition || record->hasMoveRotation;
        record->hasMovePosition = false;
        record->hasMoveRotation = false;
        const btRigidBody& body = *record->body;
        // A kinematic body is led by its transform and is written back only after MovePosition or
        // MoveRotation. A dynamic one is written back while awake or when it was moved that way.
        if (record->rigidbody->isKinematic() ? !moved : !body.isActive() && !moved) {
            continue;
        }
        Transform& transform = record->rigidbody->transform();
        const btTransform& pose = body.getWorldTransform();
        transform.SetPosition(FromBullet(pose.getOrigin()));
        transform.SetRotation(FromBullet(pose.getRotation()));
        // Read back from the transform and not from Bullet, because conversion through a parent
        // can change the last digits, and PushBody would take that difference for a teleport.
        record->pose = PoseOf(transform);
    }
}

void BulletWorld::Step(float seconds) {
    PushTransforms();
    ApplyDrag(seconds);
    // With 0 substeps Bullet makes one step of exactly `seconds` and does no subdividing of its
    // own.
    dynamics_->stepSimulation(seconds, 0);
    PullBodies();
    // Last, so that handlers see the final transforms and may add or remove colliders without
    // disturbing a step.
    ReportContacts();
}

// Static colliders, and ones with no record, count as standing still.
Vec3 BulletWorld::ImpactVelocity(const Collider& collider) {
    const ColliderRecord* record = collider.record_;
    return record != nullptr && record->body != nullptr ? record->body->velocityBeforeStep : Vec3(0.0f);
}

// --- contacts -----------------------------------------------------------------------------------

std::vector<BulletWorld::Touch> BulletWorld::CollectTouches() const {
    // Pairs where neither party is awake have not changed since the last step: keep them as they
    // were without looking at their manifolds, which is most of a settled level.
    std::vector<Touch> dormant;
    for (const Touch& touch : touching_) {
        // Null bodies mark a pair cut by ForgetObjectInTouches; it cannot be dormant and lives on
        // only if a manifold shows it again.
        if (touch.body0 != nullptr && touch.body1 != nullptr && !touch.body0->isActive() &&
            !touch.body1->isActive()) {
            dormant.push_back(touch);
            dormant.back().dormant = true;
        }
    }
    std::vector<Touch> touches;
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* body0 = manifold->getBody0();
        const btCollisionObject* body1 = manifold->getBody1();
        if (manifold->getNumContacts() == 0 || (!body0->isActive() && !body1->isActive())) {
            continue;
        }
        const btManifoldPoint& first = manifold->getContactPoint(0);
        Collider* a = ColliderOf(*body0, first.m_index0);
        Collider* b = ColliderOf(*body1, first.m_index1);
        if (a == nullptr || b == nullptr || a == b) {
            continue;
        }
        const Party partyA = PartyOf(*body0);
        const Party partyB = PartyOf(*body1);
        Touch touch;
        if (a->isTrigger() || b->isTrigger()) {
            // A trigger counts what overlaps it, not what merely comes within Bullet's margin.
            bool overlapping = false;
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                overlapping = overlapping || manifold->getContactPoint(p).getDistance() <= 0.0f;
            }
            if (!overlapping || (partyA.body == nullptr && partyB.body == nullptr)) {
                continue;
            }
            touch.kind = TouchKind::kTrigger;
        } else {
            // Two bodies that no force moves, or one of them against a static collider, make no
            // collision report.
            if (!partyA.dynamic && !partyB.dynamic) {
                continue;
            }
            touch.kind = TouchKind::kCollision;
        }
        // Bullet may name the two in either order, so the lower id goes first to give each pair
        // one key: ids 7 and 3 give (3, 7). `aIsBody0` remembers which side of the manifold `a`
        // is, which the contact normal needs.
        const bool ordered = a->GetInstanceId() < b->GetInstanceId();
        touch.a = ordered ? a : b;
        touch.b = ordered ? b : a;
        touch.key = {touch.a->GetInstanceId(), touch.b->GetInstanceId()};
        touch.manifold = manifold;
        touch.aIsBody0 = ordered;
        touch.body0 = body0;
        touch.body1 = body1;
        touches.push_back(touch);
    }
    const auto byKey = [](const Touch& x, const Touch& y) { return x.key < y.key; };
    std::sort(touches.begin(), touches.end(), byKey);
    std::vector<Touch> all;
    all.reserve(touches.size() + dormant.size());
    // Dormant pairs are already in key order, since `touching_` comes from an earlier result of
    // this method. On equal keys std::merge puts the live entry first and std::unique keeps the
    // first, so fresh data wins over dormant.
    std::merge(touches.begin(), touches.end(), dormant.begin(), dormant.end(), std::back_inserter(all),
               byKey);
    all.erase(
        std::unique(all.begin(), all.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
        all.end());
    return all;
}

void BulletWorld::ForgetObjectInTouches(const btCollisionObject& object) {
    // The pair is no longer known to Bullet; the next step reports its end unless it is found again.
    for (Touch& touch : touching_) {
        if (touch.body0 == &object || touch.body1 == &object) {
            touch.body0 = nullptr;
            touch.body1 = nullptr;
        }
    }
}

// One message for one side of a pair, gathered before any handler runs. The Refs turn null if an
// earlier handler destroys a collider.
struct BulletWorld::Report {
    enum class Kind { kTriggerEnter, kTriggerExit, kCollisionEnter, kCollisionStay, kCollisionExit };
    Kind kind = Kind::kTriggerEnter;
    Ref<Collider> self;
    Ref<Collider> other;
    Collision collision;
};

namespace {

Collision DescribeContact(Collider& self, Collider& other, const btPersistentManifold* manifold,
                          bool selfIsBody0) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject = &other.gameObject();
    collision.transform = &other.transform();
    // Uses velocities from before the step: a body landing at 5 m/s on a static floor gets 5 m/s
    // downwards, even though the solver has already stopped it.
    collision.relativeVelocity = BulletWorld::ImpactVelocity(self) - BulletWorld::ImpactVelocity(other);
    // Exits pass no manifold and so carry no contact points.
    if (manifold != nullptr) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            ContactPoint contact;
            // Bullet keeps one point on each surface; the middle between them is reported.
            contact.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from body 1 to body 0.
            contact.normal = FromBullet(selfIsBody0 ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
            contact.separation = point.getDistance();
            contact.thisCollider = &self;
            contact.otherCollider = &other;
            collision.contacts.push_back(contact);
        }
    }
    return collision;
}

}  // namespace

void BulletWorld::ReportContacts() {
    std::vector<Touch> current = CollectTouches();
    std::vector<Report> exits;
    std::vector<Report> others;

    const auto add = [](std::vector<Report>& into, Report::Kind kind, Collider& self, Collider& other,
                        const btPersistentManifold* manifold, bool selfIsBody0) {
        const bool trigger = kind == Report::Kind::kTriggerEnter || kind == Report::Kind::kTriggerExit;
        // Nothing is built for a side where neither the collider's object nor its body's listens.
        if (!SideListens(self, trigger ? kHookTrigger : kHookCollision)) {
            return;
        }
        Report report;
        report.kind = kind;
        report.self = &self;
        report.other = &other;
        if (!trigger) {
            report.collision = DescribeContact(self, other, manifold, selfIsBody0);
        }
        into.push_back(std::move(report));
    };
    const auto both = [&add](std::vector<Report>& into, Report::Kind kind, const Touch& touch) {
        add(into, kind, *touch.a, *touch.b, touch.manifold, touch.aIsBody0);
        // The same pair seen from the other side, so the flag is turned round and the normal flips
        // with it.
        add(into, kind, *touch.b, *touch.a, touch.manifold, !touch.aIsBody0);
    };
    const auto ended = [&](const Touch& touch) {
        Touch gone = touch;
        // The manifold of a pair that ended may no longer exist, so it is not passed on.
        gone.manifold = nullptr;
        both(exits,
             touch.kind == TouchKind::kTrigger ? Report::Kind::kTriggerExit : Report::Kind::kCollisionExit,
             gone);
    };
    const auto began = [&](const Touch& touch) {
        both(others,
             touch.kind == TouchKind::kTrigger ? Report::Kind::kTriggerEnter : Report::Kind::kCollisionEnter,
             touch);
    };

    size_t i = 0;
    size_t j = 0;
    // Walks both lists in key order: a key only in the old list has ended, one only in the new
    // list has begun, one in both goes on. Old (1,2), (1,3) and new (1,3), (2,4) end (1,2),
    // continue (1,3) and begin (2,4).
    while (i < touching_.size() || j < current.size()) {
        if (j == current.size() || (i < touching_.size() && touching_[i].key < current[j].key)) {
            ended(touching_[i++]);
        } else if (i == touching_.size() || current[j].key < touching_[i].key) {
            began(current[j++]);
        } else {
            // A collider switched between solid and trigger while touching ends the old kind of
            // contact and begins the new one.
            if (touching_[i].kind != current[j].kind) {
                ended(touching_[i]);
                began(current[j]);
            } else if (current[j].kind == TouchKind::kCollision && !current[j].dormant) {
                both(others, Report::Kind::kCollisionStay, current[j]);
            }
            ++i;
            ++j;
        }
    }
    // Manifolds belong to Bullet and can vanish before the next report, so no pointer to one is
    // kept.
    for (Touch& touch : current) {
        touch.manifold = nullptr;
    }
    // Replaced before any handler runs, so that colliders removed or forgotten by a handler are
    // taken out of the new list.
    touching_ = std::move(current);

    // All exits are delivered before any enter or stay, whatever the order of the pairs.
    for (std::vector<Report>* list : {&exits, &others}) {
        for (Report& report : *list) {
            Collider* self = report.self.get();
            Collider* other = report.other.get();
            if (self == nullptr || other == nullptr) {
                continue;
            }
            switch (report.kind) {
                case Report::Kind::kTriggerEnter:
                    DeliverToSide(*self, kHookTrigger, [other](Behaviour& b) { b.OnTriggerEnter(*other); });
                    break;
                case Report::Kind::kTriggerExit:
                    DeliverToSide(*self, kHookTrigger, [other](Behaviour& b) { b.OnTriggerExit(*other); });
                    break;
                case Report::Kind::kCollisionEnter:
                    DeliverToSide(*self, kHookCollision,
                                  [&report](Behaviour& b) { b.OnCollisionEnter(report.collision); });
                    break;
                case Report::Kind::kCollisionStay:
                    DeliverToSide(*self, kHookCollision,
                                  [&report](Behaviour& b) { b.OnCollisionStay(report.collision); });
                    break;
                case Report::Kind::kCollisionExit:
                    DeliverToSide(*self, kHookCollision,
                                  [&report](Behaviour& b) { b.OnCollisionExit(report.collision); });
                    break;
            }
        }
    }
}

// --- queries ------------------------------------------------------------------------------------

namespace {

// Without shape information the result is -1, which ColliderOf takes as the first part.
int ChildOf(const btCollisionWorld::LocalRayResult& result) {
    return result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
}

// A coarse test for a whole object: a body passes if any part matches. The part that was hit is
// tested again in addSingleResult.
bool ObjectMayMatch(const BulletWorld& world, const btCollisionObject& object, uint32_t mask, bool triggers) {
    const Owner* owner = OwnerOf(object);
    if (owner == nullptr) {
        return false;
    }
    if (owner->kind == Owner::Kind::kCollider) {
        return world.Matches(*static_cast<const ColliderRecord*>(owner)->collider, mask, triggers);
    }
    for (const ColliderRecord* part : static_cast<const BodyRecord*>(owner)->parts) {
        if (world.Matches(*part->collider, mask, triggers)) {
            return true;
        }
    }
    return false;
}

class ClosestHit final : public btCollisionWorld::ClosestRayResultCallback {
  public:
    ClosestHit(const BulletWorld& world, const btVector3& from, const btVector3& to, uint32_t mask,
               bool triggers)
        : ClosestRayResultCallback(from, to), world_(world), mask_(mask), triggers_(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayMatch(world_, *static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_,
                              triggers_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider = world_.ColliderOf(*result.m_collisionObject, ChildOf(result));
        if (collider == nullptr || !world_.Matches(*collider, mask_, triggers_)) {
            // Returning the fraction unchanged ignores the hit, so a filtered collider does not
            // hide what lies behind it.
            return m_closestHitFraction;
        }
        hit = collider;
        // The base class stores the fraction, which shortens the ray, so later results can only be
        // nearer and `hit` stays in step with the stored point.
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    Collider* hit = nullptr;

  private:
    const BulletWorld& world_;
    uint32_t mask_;
    bool triggers_;
};

// Collects every hit, because the closest fraction is not lowered and Bullet goes on to the end of
// the ray. A collider can appear several times when the ray crosses several of its triangles.
class AllHits final : public btCollisionWorld::RayResultCallback {
  public:
    AllHits(const BulletWorld& world, const btVector3& from, const btVector3& to, uint32_t mask,
            bool triggers)
        : world_(world), from_(from), to_(to), mask_(mask), triggers_(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayMatch(world_, *static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_,
                              triggers_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider = world_.ColliderOf(*result.m_collisionObject, ChildOf(result));
        if (collider == nullptr || !world_.Matches(*collider, mask_, triggers_)) {
            return m_closestHitFraction;
        }
        m_collisionObject = result.m_collisionObject;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({result.m_hitFraction, collider, from_.lerp(to_, result.m_hitFraction), normal});
        return m_closestHitFraction;
    }

    struct Hit {
        btScalar fraction;
        Collider* collider;
        btVector3 point;
        btVector3 normal;
    };
    std::vector<Hit> hits;

  private:
    const BulletWorld& world_;
    btVector3 from_;
    btVector3 to_;
    uint32_t mask_;
    bool triggers_;
};

RaycastHit MakeHit(Collider& collider, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = FromBullet(point);
    // Normalising a zero vector would give NaN, so a missing normal stays zero.
    hit.normal = glm::length(FromBullet(normal)) > 0.0f ? glm::normalize(FromBullet(normal)) : Vec3(0.0f);
    hit.distance = distance;
    hit.collider = &collider;
    hit.rigidbody = collider.attachedRigidbody();
    hit.transform = &collider.transform();
    return hit;
}

}  // namespace

bool BulletWorld::Raycast(const Ray& ray, float maxDistance, uint32_t mask, bool queryTriggers,
                          RaycastHit& hit) {
    // A negative distance becomes 0 and misses at once, and an infinite one becomes kMaxRayLength.
    // `hit` is written only on success.
    const float length = std::min(std::max(maxDistance, 0.0f), kMaxRayLength);
    if (length <= 0.0f) {
        return false;
    }
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length));
    ClosestHit closest(*this, from, to, mask, queryTriggers);
    dynamics_->rayTest(from, to, closest);
    if (closest.hit == nullptr || !closest.hasHit()) {
        return false;
    }
    // The direction has unit length, so the fraction times the length is the distance: 0.2 of 50
    // is 10.
    hit = MakeHit(*closest.hit, closest.m_hitPointWorld, closest.m_hitNormalWorld,
                  closest.m_closestHitFraction * length);
    return true;
}

std::vector<RaycastHit> BulletWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t mask,
                                                bool queryTriggers) {
    std::vector<RaycastHit> result;
    const float length = std::min(std::max(maxDistance, 0.0f), kMaxRayLength);
    if (length <= 0.0f) {
        return result;
    }
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length));
    AllHits all(*this, from, to, mask, queryTriggers);
    dynamics_->rayTest(from, to, all);
    // Bullet reports hits in the order it visits objects, so they are sorted to run from near to
    // far.
    std::sort(all.hits.begin(), all.hits.end(),
              [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    for (const auto& found : all.hits) {
        result.push_back(MakeHit(*found.collider, found.point, found.normal, found.fraction * length));
    }
    return result;
}

}  // namespace tollip
