#pragma once
// NavMeshAgent: walks its object over the navigation mesh to a destination, turning to face the
// way it goes, speeding up and (with autoBraking) slowing down at its acceleration, and stopping
// within stoppingDistance of the goal. Agents move once a frame, after the timed sequences.
//
// The agent puts its object's transform on the mesh (its feet at the transform's position, raised
// by baseOffset); the mesh lies on the ground to within a quarter of its cell size. Moving the transform by
// other means puts the agent where it is moved to. An agent that is not on the mesh does not move; it logs
// that once.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip {

class NavMeshAgent final : public Behaviour {
  public:
    float speed = 3.5f;           // metres per second at most
    float acceleration = 8.0f;    // metres per second squared
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    bool updateRotation = true;
    // A stopped agent keeps its path but does not move along it.
    bool isStopped = false;

    // Plans a way to `target` (or to the nearest reachable point); false when there is none.
    bool SetDestination(const Vec3& target);
    const Vec3& destination() const { return destination_; }
    void ResetPath();
    // Puts the agent at a point on the mesh at once, without walking; false when it is off the mesh.
    bool Warp(const Vec3& position);

    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }  // paths are planned at once
    bool isOnNavMesh() const { return polygon_ != 0; }
    // Along the path from where the agent stands; 0 without a path.
    float remainingDistance() const;
    const Vec3& velocity() const { return velocity_; }
    // The path's corners still ahead, the goal last.
    std::vector<Vec3> pathCorners() const;

    void OnEnable() override;
    void OnDisable() override;

    // Called by the navigation system once a frame.
    void Advance(float seconds);

  private:
    bool Locate();
    bool Plan();
    void Face(const Vec3& direction, float seconds);

    Vec3 destination_{0.0f};
    Vec3 position_{0.0f};  // on the mesh
    Vec3 written_{0.0f};   // the transform position the agent last wrote
    Vec3 velocity_{0.0f};
    float currentSpeed_ = 0.0f;
    uint64_t polygon_ = 0;
    std::vector<Vec3> corners_;
    size_t next_ = 0;
    bool hasPath_ = false;
    bool warnedOffMesh_ = false;
};

}  // namespace tollip
