/*
 * Keeps a body's settings and turns calls on it into Bullet calls while it is simulated. `record_`
 * decides the path: BulletWorld sets it in AddBody and clears it in RemoveBody. With a record,
 * velocities and forces go to the btRigidBody; without one they gather in `velocity_` and
 * `angularVelocity_`, which AddBody hands to the new body. Mass, gravity, kinematic state and
 * constraints reach Bullet through Refresh, which rebuilds the body, while drag is read afresh at
 * each step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace tollip {

// A friend of Rigidbody, since it binds private members. The fields point at the members and not
// at the setters, so a value written through one skips the clamps in SetMass and SetDrag; the
// force methods clamp the mass again where they use it.
struct RigidbodyFields {
    static bool Register() {
        TypeRegistry::RegisterEnum<ForceMode>("ForceMode");
        return TypeRegistry::Register<Rigidbody, Behaviour>("Rigidbody", [](auto& type) {
            type.Field("mass", &Rigidbody::mass_);
            type.Field("drag", &Rigidbody::drag_);
            type.Field("dragVertical", &Rigidbody::dragVertical_);
            type.Field("angularDrag", &Rigidbody::angularDrag_);
            type.Field("useGravity", &Rigidbody::useGravity_);
            type.Field("isKinematic", &Rigidbody::isKinematic_);
            // Bits of RigidbodyConstraints: 2, 4, 8 freeze position x, y, z; 16, 32, 64 rotation.
            type.Field("constraints", &Rigidbody::constraints_);
            type.Field("velocity", &Rigidbody::velocity_);
            type.Method("SetUseGravity", &Rigidbody::SetUseGravity);
            type.Method("SetIsKinematic", &Rigidbody::SetIsKinematic);
            type.Method("SetFreezeRotation", &Rigidbody::SetFreezeRotation);
            type.Method("WakeUp", &Rigidbody::WakeUp);
        });
    }
};

void Rigidbody::OnEnable() {
    if (BulletWorld* bullet = BulletOf(*this)) {
        bullet->AddBody(*this);
    }
}

void Rigidbody::OnDisable() {
    if (BulletWorld* bullet = BulletOf(*this)) {
        bullet->RemoveBody(*this);
    }
}

namespace {
// Does nothing without a record: the settings stay in the members and AddBody reads them when the
// body joins the simulation.
void Refresh(Rigidbody& body, BodyRecord* record) {
    if (record != nullptr) {
        if (BulletWorld* bullet = BulletOf(body)) {
            bullet->RefreshBody(body);
        }
    }
}
}  // namespace

void Rigidbody::SetMass(float mass) {
    // VelocityChangeOf divides by the mass, and Bullet takes a mass of 0 as immovable, so the
    // value is kept above zero.
    mass_ = std::max(mass, 1.0e-7f);
    Refresh(*this, record_);
}

void Rigidbody::SetDrag(float drag) {
    // Needs no Refresh, because BulletWorld::ApplyDrag reads the drag at every step. A negative
    // drag would speed the body up.
    drag_ = std::max(drag, 0.0f);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    // A refresh takes the body out of the world and puts it back awake, so an unchanged value is
    // ignored.
    if (useGravity_ != useGravity) {
        useGravity_ = useGravity;
        Refresh(*this, record_);
    }
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic_ != isKinematic) {
        isKinematic_ = isKinematic;
        Refresh(*this, record_);
    }
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    // Drops bits that are not axis flags: kFreezeAll is 126, so 129 (128 + 1) is stored as 0.
    constraints_ = constraints & kFreezeAll;
    Refresh(*this, record_);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Position bits are left alone: from constraints 4, freezing gives 4 | 112 = 116 and releasing
    // gives 4 again. Releasing clears all three rotation bits, including one that was set singly.
    SetConstraints(freeze ? constraints_ | kFreezeRotation : constraints_ & ~kFreezeRotation);
}

Vec3 Rigidbody::velocity() const {
    return record_ != nullptr ? FromBullet(record_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    if (record_ != nullptr && !isKinematic_) {
        record_->body->setLinearVelocity(ToBullet(velocity));
        record_->body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    return record_ != nullptr ? FromBullet(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (record_ != nullptr && !isKinematic_) {
        record_->body->setAngularVelocity(ToBullet(angularVelocity));
        record_->body->activate(true);
    }
}

Vec3 Rigidbody::VelocityChangeOf(const Vec3& force, ForceMode mode) const {
    const float mass = std::max(mass_, 1.0e-7f);
    switch (mode) {
        case ForceMode::kForce:
            return force * Time::fixedDeltaTime() / mass;
        case ForceMode::kAcceleration:
            return force * Time::fixedDeltaTime();
        case ForceMode::kImpulse:
            return force / mass;
        case ForceMode::kVelocityChange:
            return force;
    }
    return Vec3(0.0f);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    if (record_ == nullptr) {
        velocity_ += VelocityChangeOf(force, mode);
        return;
    }
    btRigidBody& body = *record_->body;
    body.activate(true);
    const btVector3 value = ToBullet(force);
    // Bullet sums forces until the next step and applies impulses at once, dividing both by the
    // mass. The two modes that ignore mass multiply by it first so that it cancels: a change of 3
    // m/s on 2 kg is sent as an impulse of 6.
    switch (mode) {
        case ForceMode::kForce:
            body.applyCentralForce(value);
            break;
        case ForceMode::kAcceleration:
            body.applyCentralForce(value * std::max(mass_, 1.0e-7f));
            break;
        case ForceMode::kImpulse:
            body.applyCentralImpulse(value);
            break;
        case ForceMode::kVelocityChange:
            body.applyCentralImpulse(value * std::max(mass_, 1.0e-7f));
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) {
    AddForce(transform().TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    if (record_ == nullptr) {
        angularVelocity_ += VelocityChangeOf(torque, mode);  // no shape yet: unit inertia per kilogram
        return;
    }
    btRigidBody& body = *record_->body;
    body.activate(true);
    const btVector3 value = ToBullet(torque);
    switch (mode) {
        case ForceMode::kForce:
            body.applyTorque(value);
            break;
        case ForceMode::kImpulse:
            body.applyTorqueImpulse(value);
            break;
        case ForceMode::kAcceleration:
            // Writing the angular velocity directly bypasses Bullet's angular factor, so it is
            // multiplied in here; without it a frozen axis would start to turn.
            body.setAngularVelocity(body.getAngularVelocity() +
                                    value * Time::fixedDeltaTime() * body.getAngularFactor());
            break;
        case ForceMode::kVelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    if (isKinematic_ || record_ == nullptr) {
        AddForce(force, mode);
        return;
    }
    btRigidBody& body = *record_->body;
    body.activate(true);
    // Bullet wants the point relative to the centre of mass. That centre is the body's origin,
    // since RebuildBodyShape places the body at its transform and shifts only the shapes.
    const btVector3 offset = ToBullet(worldPoint) - body.getCenterOfMassPosition();
    const float mass = std::max(mass_, 1.0e-7f);
    switch (mode) {
        case ForceMode::kForce:
            body.applyForce(ToBullet(force), offset);
            break;
        case ForceMode::kAcceleration:
            body.applyForce(ToBullet(force * mass), offset);
            break;
        case ForceMode::kImpulse:
            body.applyImpulse(ToBullet(force), offset);
            break;
        case ForceMode::kVelocityChange:
            body.applyImpulse(ToBullet(force * mass), offset);
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vec3 centre =
        record_ != nullptr ? FromBullet(record_->body->getCenterOfMassPosition()) : transform().position();
    const float distance = glm::length(centre - position);
    if (radius > 0.0f && distance > radius) {
        return;
    }
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Distance is measured from the true position, direction from the lowered one. With force 100,
    // radius 5 and the body 2 away along x, the fall-off is 0.6 and the push 60; an
    // `upwardsModifier` of 1 tilts it towards (2, 1, 0).
    Vec3 direction = centre - (position - axis::kUp * upwardsModifier);
    direction = glm::length(direction) > 1.0e-6f ? glm::normalize(direction) : axis::kUp;
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::MovePosition(const Vec3& position) {
    if (record_ == nullptr) {
        transform().SetPosition(position);
        return;
    }
    // Only noted here: PushBody applies the target at the next push and PullBodies clears the flag
    // after the step, so the last of several calls before a step wins.
    record_->hasMovePosition = true;
    record_->movePosition = position;
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    if (record_ == nullptr) {
        transform().SetRotation(rotation);
        return;
    }
    record_->hasMoveRotation = true;
    record_->moveRotation = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const {
    // A kinematic body never reports sleep, because ConfigureBody disables its deactivation.
    return record_ != nullptr && !record_->body->isActive();
}

void Rigidbody::WakeUp() {
    if (record_ != nullptr) {
        record_->body->activate(true);
    }
}

void RegisterRigidbody() {
    RigidbodyFields::Register();
}

}  // namespace tollip
