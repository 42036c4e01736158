/*
 * Turns the enrolled components into one RenderFrame and passes it to the installed backend.
 * OnRender calls Gather, which sorts the active cameras, fills a view for each through GatherView,
 * then appends the overlay. Within a view the lights come first, because each mesh stores a bit
 * mask of indices into that list; meshes, lines and particles follow. The frame is a member reused
 * from one gathering to the next, so its contents last only until the next Gather.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/UiOverlay.h"

namespace tollip {
namespace {

// A renderer with no material still shows its shape, in the plain grey of an unassigned
// material, so authored geometry is never silently invisible. Made once, not per frame.
const std::vector<MaterialRef>& DefaultMaterialSlots() {
    static const std::vector<MaterialRef> slots = [] {
        auto fallback = std::make_shared<Material>("Default");
        fallback->SetColor(Color{0.8f, 0.8f, 0.8f, 1.0f});
        return std::vector<MaterialRef>{fallback};
    }();
    return slots;
}

// One builder serves the render systems of all worlds; it stays empty until SetOverlayBuilder is
// called, and Gather tests for that.
RenderSystem::OverlayBuilder& Overlay() {
    static RenderSystem::OverlayBuilder builder;
    return builder;
}

// The six planes of a view volume, each as (normal, distance) with the inside positive.
struct Frustum {
    std::array<Vec4, 6> planes;

    explicit Frustum(const Mat4& viewProjection) {
        // glm stores columns, so after the transpose m[i] is row i of the matrix. A point is
        // inside when -w <= x, y, z <= w in clip space, and each of those six conditions is the
        // sum or difference of the last row and another.
        const Mat4 m = glm::transpose(viewProjection);
        planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (Vec4& plane : planes) {
            // Scaling to a unit normal makes the plane test a distance in world units, which
            // Touches can compare with a radius.
            plane /= glm::length(Vec3(plane));
        }
    }
    // A sphere is rejected only when it lies wholly behind one plane: at signed distance -2,
    // radius 3 passes and radius 1 does not. A sphere near a corner may pass while outside, which
    // costs a needless draw but never drops a visible object.
    bool Touches(const Vec3& centre, float radius) const {
        for (const Vec4& plane : planes) {
            if (glm::dot(Vec3(plane), centre) + plane.w < -radius) {
                return false;
            }
        }
        return true;
    }
};

bool Visible(const Behaviour& behaviour, uint32_t cullingMask) {
    const GameObject& object = behaviour.gameObject();
    // Masking the layer with 31 keeps the shift within the 32-bit mask; layer 5 tests bit 5.
    return behaviour.enabled() && object.activeInHierarchy() &&
           (cullingMask >> (object.layer() & 31) & 1u) != 0;
}

void AddRibbon(const std::vector<Vec3>& points, float startWidth, float endWidth, const Color& startColor,
               const Color& endColor, const Vec3& eye, std::vector<ColoredVertex>& out) {
    const size_t count = points.size();
    // Written as i + 1 < count so that an empty list doesn't wrap around. Inside the loop count is
    // at least 2, so the divisions by count - 1 are sound.
    for (size_t i = 0; i + 1 < count; ++i) {
        // Width and colour run by point index, not by length. With three points and widths 1 to 0,
        // the second segment goes from half width 0.25 to 0.
        const float t0 = static_cast<float>(i) / static_cast<float>(count - 1);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(count - 1);
        const Vec3& a = points[i];
        const Vec3& b = points[i + 1];
        const Vec3 along = b - a;
        // Perpendicular both to the segment and to the line from its middle to the eye, which
        // turns the ribbon's flat side to the camera.
        Vec3 side = glm::cross(along, eye - (a + b) * 0.5f);
        // A segment of no length, or one pointing straight at the eye, has no sideways direction,
        // and normalising it would put NaN into the vertices.
        if (glm::dot(side, side) < 1e-12f) {
            continue;
        }
        side = glm::normalize(side);
        const Vec3 sa = side * (mathf::LerpUnclamped(startWidth, endWidth, t0) * 0.5f);
        const Vec3 sb = side * (mathf::LerpUnclamped(startWidth, endWidth, t1) * 0.5f);
        const Color ca = Color::Lerp(startColor, endColor, t0);
        const Color cb = Color::Lerp(startColor, endColor, t1);
        out.insert(out.end(),
                   {{a - sa, ca}, {b - sb, cb}, {b + sb, cb}, {a - sa, ca}, {b + sb, cb}, {a + sa, ca}});
    }
}

// The view's lights: the directional ones, then the nearest of those whose reach touches the view.
void GatherLights(const std::vector<Light*>& lights, const Frustum& frustum, uint32_t mask,
                  CameraView& view) {
    struct Candidate {
        const Light* light;
        float distance;
    };
    std::vector<Candidate> candidates;
    for (const Light* light : lights) {
        if (!Visible(*light, mask)) {
            continue;
        }
        const Vec3 position = light->transform().position();
        const bool directional = light->type == LightType::kDirectional;
        // A lamp whose reach lies wholly outside the view lights nothing in it.
        if (!directional && !frustum.Touches(position, light->range)) {
            continue;
        }
        // Distances are never negative, so -1 sorts directional lights ahead of all others.
        candidates.push_back({light, directional ? -1.0f : glm::length(position - view.position)});
    }
    // Stable, so lights at equal distance keep their enrolment order and the cut below picks the
    // same ones every frame.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    // Drops the farthest. The limit also keeps each light's index within the 32 bits of
    // MeshDraw::lights.
    if (candidates.size() > static_cast<size_t>(kMaxViewLights)) {
        candidates.resize(kMaxViewLights);
    }
    for (const Candidate& candidate : candidates) {
        const Light& light = *candidate.light;
        LightDraw& draw = view.lights.emplace_back();
        draw.type = static_cast<int>(light.type);
        draw.position = light.transform().position();
        draw.direction = light.transform().forward();
        draw.radiance = Vec3{light.color.r, light.color.g, light.color.b} * light.intensity;
        draw.range = light.range;
        // spotAngle is the full width of the cone: 60 degrees stores cos 30, about 0.866.
        // LightReaches reads the value for spots alone.
        draw.cosHalfAngle = std::cos(light.spotAngle * 0.5f * kDeg2Rad);
    }
}

}  // namespace

bool LightReaches(const LightDraw& light, const Vec3& centre, float radius) {
    if (light.type == static_cast<int>(LightType::kDirectional)) {
        return true;
    }
    const Vec3 offset = centre - light.position;
    const float distance = glm::length(offset);
    if (distance > light.range + radius) {
        return false;
    }
    // A light inside the sphere reaches it whichever way it points; returning here also keeps the
    // division by distance below away from zero.
    if (light.type != static_cast<int>(LightType::kSpot) || distance <= radius) {
        return true;
    }
    // Inside the cone widened by the angle the sphere takes up as the light sees it.
    const float cosToCentre = glm::dot(offset / distance, light.direction);
    // The clamp keeps acos from returning NaN when rounding pushes the cosine past 1.
    const float halfAngle = std::acos(std::clamp(light.cosHalfAngle, -1.0f, 1.0f));
    const float widen = std::asin(std::min(1.0f, radius / distance));
    // For a half angle of 30 degrees and a sphere of radius 1 at distance 2, widen is 30, so
    // centres up to 60 degrees off the axis count. The sum stops at pi because the cosine rises
    // again beyond it and would shrink the cone.
    return cosToCentre >= std::cos(std::min(kPi, halfAngle + widen));
}

RenderSystem* RenderSystem::current() {
    World* world = World::currentOrNull();
    return world != nullptr ? world->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetOverlayBuilder(OverlayBuilder builder) {
    Overlay() = std::move(builder);
}

void RenderSystem::OnRender() {
    // Returning before Gather leaves lastFrame() at the frame gathered last.
    if (!Graphics::renderingEnabled()) {
        return;
    }
    Graphics::backend().Draw(Gather());
}

const RenderFrame& RenderSystem::Gather() {
    frame_.Clear();
    frame_.width = Screen::width();
    frame_.height = Screen::height();
    std::vector<Camera*> order;
    for (Camera* camera : cameras_) {
        if (camera->enabled() && camera->gameObject().activeInHierarchy()) {
            order.push_back(camera);
        }
    }
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : order) {
        // The view reference is used only within this call, since a later AddView may grow the
        // vector and move its elements.
        GatherView(*camera, frame_.AddView());
    }
    AppendUiOverlay(frame_.overlay);
    // Runs after the UI because overlay quads are drawn in order, which puts the builder's quads
    // on top.
    if (Overlay()) {
        Overlay()(frame_.overlay);
    }
    return frame_;
}

void RenderSystem::GatherView(const Camera& camera, CameraView& view) {
    // Views are recycled, and AddView empties only their lists. Every other field has to be
    // assigned here, or it would keep the value of an earlier frame's camera.
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.position = camera.transform().position();
    view.background = camera.backgroundColor;
    view.clearColor = camera.clearFlags == CameraClearFlags::kSolidColor;
    // kSolidColor clears colour and depth, kNothing clears neither, and any other flag clears
    // depth alone.
    view.clearDepth = camera.clearFlags != CameraClearFlags::kNothing;
    view.environment = RenderSettings::environment();
    const uint32_t mask = camera.cullingMask;
    const Frustum frustum(view.projection * view.view);

    GatherLights(lights_, frustum, mask, view);
    for (const MeshRenderer* renderer : meshes_) {
        if (!Visible(*renderer, mask)) {
            continue;
        }
        const Mat4 model = renderer->transform().localToWorldMatrix();
        const MeshData& mesh = PrimitiveMesh(renderer->mesh);
        const Vec3 localCentre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
        const Vec3 centre = Vec3(model * Vec4(localCentre, 1.0f));
        // The columns' lengths are the scales along the three axes. Taking the largest keeps the
        // sphere around the mesh under uneven scaling: bounds of -0.5 to 0.5 give 0.866, and a
        // scale of (2, 1, 1) makes that 1.73.
        const float scale =
            std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
        const float radius = glm::length(mesh.boundsMax - localCentre) * scale;
        if (!frustum.Touches(centre, radius)) {
            continue;
        }
        // Reads the shared slots because materials() would give every drawn renderer its own
        // copies. The default stands in only when there are no slots at all; a null material in a
        // slot is skipped below.
        const std::vector<MaterialRef>& slots =
            renderer->materialCount() == 0 ? DefaultMaterialSlots() : renderer->sharedMaterials();
        uint32_t reaching = 0;
        for (size_t i = 0; i < view.lights.size(); ++i) {
            reaching |= LightReaches(view.lights[i], centre, radius) ? 1u << i : 0u;
        }
        for (const MaterialRef& material : slots) {
            // A fully transparent surface (a veil waiting to fade in) would cost its pixels and
            // show nothing.
            if (!material || material->color().a <= 0.0f) {
                continue;
            }
            MeshDraw& draw = view.meshes.emplace_back();
            draw.mesh = renderer->mesh;
            draw.model = model;
            draw.color = material->color();
            draw.emission = material->emissionColor();
            // A bare pointer: the frame does not keep the texture alive, so it must outlive the
            // drawing.
            draw.texture = material->mainTexture().get();
            draw.textureOffset = material->mainTextureOffset();
            draw.textureScale = material->mainTextureScale();
            draw.tileSize = material->tileSize();
            draw.unlit = material->unlit();
            draw.lights = reaching;
        }
    }

    for (const LineRenderer* line : lines_) {
        if (Visible(*line, mask) && line->positionCount() >= 2) {
            AddRibbon(line->WorldPositions(), line->startWidth, line->endWidth, line->startColor,
                      line->endColor, view.position, view.triangles);
        }
    }

    // All particles of a view share the camera's right and up axes, so their squares lie parallel
    // to the screen plane; size is the full edge, hence the halves.
    const Quat cameraRotation = camera.transform().rotation();
    const Vec3 right = cameraRotation * axis::kRight;
    const Vec3 up = cameraRotation * axis::kUp;
    for (const ParticleSystem* system : particles_) {
        if (!Visible(*system, mask)) {
            continue;
        }
        for (const Particle& particle : system->particles()) {
            const Vec3 r = right * (particle.size * 0.5f);
            const Vec3 u = up * (particle.size * 0.5f);
            const Vec3& p = particle.position;
            const Color& c = particle.color;
            view.triangles.insert(view.triangles.end(), {{p - r - u, c},
                                                         {p + r - u, c},
                                                         {p + r + u, c},
                                                         {p - r - u, c},
                                                         {p + r + u, c},
                                                         {p - r + u, c}});
        }
    }
}

void RegisterRenderSystem() {
    // Drawing comes after every other system of the render moment.
    RegisterWorldSystem(1000, [] { return std::make_unique<RenderSystem>(); });
}

}  // namespace tollip
