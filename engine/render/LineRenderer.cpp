/*
 * Holds the points of a line and gives them out in world space. The points are stored as given,
 * and useWorldSpace decides only when they are read whether they pass through the object's
 * transform. Being enabled enrols the line with the world's RenderSystem, being disabled withdraws
 * it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace tollip {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; going from 4 to 2 keeps points 0 and 1.
    positions_.resize(static_cast<size_t>(std::max(0, count)), Vec3{0.0f});
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<size_t>(index)] = position;
    }
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vec3{0.0f};
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) {
        return positions_;
    }
    std::vector<Vec3> world;
    world.reserve(positions_.size());
    for (const Vec3& position : positions_) {
        // Computed afresh on each call, so the result follows the object as it moves.
        world.push_back(transform().TransformPoint(position));
    }
    return world;
}

void LineRenderer::OnEnable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Enrol(*this);
    }
}

void LineRenderer::OnDisable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Withdraw(*this);
    }
}

// The header names this struct a friend, which lets the field list reach the private positions_.
struct LineRendererRegistration {
    static bool Register() {
        return TypeRegistry::Register<LineRenderer, Behaviour>("LineRenderer", [](auto& type) {
            type.Field("positions", &LineRenderer::positions_);
            type.Field("useWorldSpace", &LineRenderer::useWorldSpace);
            type.Field("startWidth", &LineRenderer::startWidth);
            type.Field("endWidth", &LineRenderer::endWidth);
            type.Field("startColor", &LineRenderer::startColor);
            type.Field("endColor", &LineRenderer::endColor);
        });
    }
};

void RegisterLineRenderer() {
    LineRendererRegistration::Register();
}

}  // namespace tollip
