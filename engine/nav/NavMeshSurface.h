#pragma once
// NavMeshSurface: marks a part of the level as ground agents may walk on. When a scene is
// activated, the navigation mesh is built from the solid colliders on every active surface's
// object and its descendants (triggers, disabled colliders and the colliders of dynamic bodies
// are left out). Walls, crates and steps are part of that geometry too: what an agent cannot
// climb onto or fit under is carved out of the mesh.
//
// When several surfaces are active, one mesh is built from all of them with the agent sizes of
// the first.

#include "engine/core/Component.h"

namespace tollip {

class NavMeshSurface final : public Behaviour {
  public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxSlope = 45.0f;   // degrees
    float stepHeight = 0.4f;  // the highest ledge an agent steps up
    float cellSize = 0.0f;    // horizontal voxel size; 0 picks a third of the agent's radius
};

}  // namespace tollip
