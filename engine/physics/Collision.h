#pragma once
// What contact and ray-cast callbacks are told. Pointers in these records are valid for the
// duration of the callback or until the next physics step; keep a Ref<> to hold on longer.

#include <vector>

#include "engine/core/Math.h"

namespace tollip {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point{0.0f};
    // Points from the other collider towards the one being told: the way it is pushed.
    Vec3 normal{0.0f};
    // Negative while the two overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact as seen by one of its two parties; every field describes the other party.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body; null for a static collider
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    std::vector<ContactPoint> contacts;
    // This party's velocity minus the other's, at the moment of the report.
    Vec3 relativeVelocity{0.0f};

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;  // the hit collider's transform
};

}  // namespace tollip
