#pragma once
// Rigidbody: puts its scene object under the physics simulation. The colliders on its object and
// on descendants without a body of their own make up its shape.
//
// A dynamic body is moved by the simulation, which writes its pose back to the transform after
// each fixed step; writing the transform yourself (or moving a parent) teleports the body there
// before the next step, keeping its velocity. A kinematic body follows its transform (or
// MovePosition) and pushes dynamic bodies out of its way, but no force moves it.
//
// Drag follows the usual game-engine law: each step, velocity *= 1 / (1 + drag * step). With
// `dragVertical` off it brakes the horizontal velocity only: a walker's drag stands for its
// footing, which should not slow its falls.
//
// Contacts report OnCollisionEnter/Stay/Exit to both parties when at least one is a dynamic body;
// Stay is not reported while both parties sleep. A body filters its contacts by its own object's
// layer, whichever objects its colliders sit on. A body moved by MovePosition sweeps and pushes;
// one moved by writing its transform is put there, so parent riders to platforms moved that way.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip {

struct BodyRecord;
class BulletWorld;

enum class ForceMode {
    kForce,           // newtons, over one fixed step; depends on mass
    kAcceleration,    // metres per second squared, over one fixed step; ignores mass
    kImpulse,         // newton-seconds, at once; depends on mass
    kVelocityChange,  // metres per second, at once; ignores mass
};

// Axes the simulation may not move or turn the body along; combine with |.
enum RigidbodyConstraints : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody final : public Behaviour {
  public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    bool dragVertical() const { return dragVertical_; }
    void SetDragVertical(bool dragVertical) { dragVertical_ = dragVertical; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);

    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);
    bool freezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
    void SetFreezeRotation(bool freeze);

    // Metres per second, world space.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& velocity);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& angularVelocity);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::kForce);
    void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::kForce);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::kForce);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::kForce);
    // Pushes the body away from `position`, with `force` at the centre falling linearly to nothing
    // at `radius` (radius 0: no fall-off); beyond the radius nothing happens. A positive
    // `upwardsModifier` takes the push as coming from that far below the position, lifting the
    // body. A body exactly at the position is pushed straight up.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::kForce);

    // Where the body goes in the next step; kinematic bodies sweep there and push what they meet,
    // dynamic ones are put there. The transform follows after the step.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class BulletWorld;
    friend struct RigidbodyFields;

    // Turns a force of any mode into the change of velocity it makes over one fixed step.
    Vec3 VelocityChangeOf(const Vec3& force, ForceMode mode) const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    bool dragVertical_ = true;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    uint32_t constraints_ = kFreezeNone;
    // Held here while the body is out of the simulation (not yet enabled, or disabled).
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    BodyRecord* record_ = nullptr;
};

}  // namespace tollip
