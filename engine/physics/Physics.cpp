/*
 * Forwards queries and settings to the current world's Bullet simulation, and delivers taps to
 * game code. Each call looks the simulation up afresh and copes with there being none: queries
 * then report no hit, and setters do nothing. Layer collisions are the exception, as they live in
 * the layer table and need no world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace tollip {

Vec3 Physics::gravity() {
    const BulletWorld* bullet = CurrentBullet();
    // Without a simulation this answers with the gravity a new world starts with.
    return bullet != nullptr ? bullet->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vec3& gravity) {
    if (BulletWorld* bullet = CurrentBullet()) {
        bullet->SetGravity(gravity);
    }
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, bool queryTriggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, queryTriggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      bool queryTriggers) {
    BulletWorld* bullet = CurrentBullet();
    return bullet != nullptr && bullet->Raycast(ray, maxDistance, layerMask, queryTriggers, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            bool queryTriggers) {
    BulletWorld* bullet = CurrentBullet();
    return bullet != nullptr ? bullet->RaycastAll(ray, maxDistance, layerMask, queryTriggers)
                             : std::vector<RaycastHit>{};
}

void Physics::SetLayerCollision(int layerA, int layerB, bool collide) {
    // Edits a copy and hands it back through SetLayers, so the change arrives there as one whole
    // table.
    LayerTable table = Layers();
    table.SetLayersCollide(layerA, layerB, collide);
    SetLayers(std::move(table));
}

void Physics::SyncTransforms() {
    if (BulletWorld* bullet = CurrentBullet()) {
        bullet->SyncTransforms();
    }
}

GameObject* Physics::DispatchTap(const Ray& ray) {
    RaycastHit hit;
    if (!Raycast(ray, hit, kInfinity, kDefaultRaycastLayers, true)) {
        return nullptr;
    }
    GameObject& object = hit.collider->gameObject();
    // Targets are gathered before any is called, because OnMouseDown may add or remove components
    // and so disturb the list being walked.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& component : object.components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (behaviour != nullptr && behaviour->HasHook(kHookMouseDown)) {
            targets.emplace_back(behaviour);
        }
    }
    // Held as a Ref because a handler may destroy the tapped object; the raw reference could not
    // tell.
    const Ref<GameObject> tapped(&object);
    for (const Ref<Behaviour>& target : targets) {
        // Checked right before each call, since an earlier handler may have destroyed or disabled
        // this one.
        if (target && target->isActiveAndEnabled()) {
            target->OnMouseDown();
        }
    }
    return tapped.get();
}

}  // namespace tollip
