#pragma once
// Physics: queries and settings of the current world's simulation.
//
// Layer names and the collision matrix are the project's layer table (engine/assets/Layers.h,
// read from the content folder's layers.json); masks are one bit per layer, as LayerMask::GetMask
// makes them.
//
// Ray casts see the colliders where the last fixed step (or SyncTransforms) put them; a collider
// enabled since then is seen where it was when it was enabled. Triggers are hit unless a query
// says otherwise.

#include <limits>
#include <vector>

#include "engine/assets/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"

namespace tollip {

class GameObject;

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // What ray casts hit when not told otherwise: every layer but "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

    // (0, -9.81, 0) in every new world.
    static Vec3 gravity();
    static void SetGravity(const Vec3& gravity);

    // The nearest collider the ray meets on the mask within maxDistance.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                        bool queryTriggers = true);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
    // Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers,
                                              bool queryTriggers = true);

    // The collision matrix of the layer table; a change reaches every world at its next step.
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
        SetLayerCollision(layerA, layerB, !ignore);
    }
    static bool GetIgnoreLayerCollision(int layerA, int layerB) {
        return !Layers().LayersCollide(layerA, layerB);
    }

    // Pushes every moved transform into the simulation now rather than at the next fixed step.
    static void SyncTransforms();

    // A tap along `ray`: OnMouseDown on the behaviours of the nearest collider's object (layers
    // other than "Ignore Raycast", triggers included). Returns that object, or null.
    static GameObject* DispatchTap(const Ray& ray);
};

}  // namespace tollip
