#pragma once
// Physics: queries and settings of the current world's simulation.
//
// Ray casts see the colliders where the last fixed step (or SyncTransforms) put them; a collider
// enabled since then is seen where it was when it was enabled. Triggers are hit unless a query
// says otherwise.

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Ray.h"

namespace tollip {

class GameObject;

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // (0, -9.81, 0) in every new world.
    static Vec3 gravity();
    static void SetGravity(const Vec3& gravity);

    // The nearest collider the ray meets on the mask within maxDistance.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity,
                        LayerMask layerMask = LayerMask::DefaultRaycastLayers(), bool queryTriggers = true);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask layerMask = LayerMask::DefaultRaycastLayers(), bool queryTriggers = true);
    // Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                                              bool queryTriggers = true);

    // The collision matrix (project settings, shared by all worlds; see Layers).
    static void SetLayerCollision(int layerA, int layerB, bool collide) {
        Layers::SetCollision(layerA, layerB, collide);
    }
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
        Layers::SetCollision(layerA, layerB, !ignore);
    }
    static bool GetIgnoreLayerCollision(int layerA, int layerB) {
        return !Layers::CanCollide(layerA, layerB);
    }

    // Pushes every moved transform into the simulation now rather than at the next fixed step.
    static void SyncTransforms();

    // A tap along `ray`: OnMouseDown on the behaviours of the nearest collider's object (layers
    // other than "Ignore Raycast", triggers included). Returns that object, or null.
    static GameObject* DispatchTap(const Ray& ray);
};

}  // namespace tollip
