#pragma once
// The render module's share of the frame. Renderers, lights and cameras enrol here while they
// are enabled on active objects; after LateUpdate the system gathers what every enabled camera
// sees (lowest depth first), adds the UI over it, and hands the frame to the backend.

#include <functional>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/RenderFrame.h"

namespace tollip {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;

class RenderSystem final : public WorldSystem {
  public:
    // The current world's system; null without a world.
    static RenderSystem* current();

    void OnRender() override;

    // Builds the frame without drawing it (what the backend would be given).
    const RenderFrame& Gather();
    const RenderFrame& lastFrame() const { return frame_; }

    // Adds quads over the UI of a frame being gathered (a debug overlay, a test's marks).
    using OverlayBuilder = std::function<void(std::vector<OverlayQuad>& overlay)>;
    static void SetOverlayBuilder(OverlayBuilder builder);

    // Enrolment, from the components' OnEnable and OnDisable.
    void Enrol(Camera& camera) { cameras_.push_back(&camera); }
    void Enrol(MeshRenderer& renderer) { meshes_.push_back(&renderer); }
    void Enrol(Light& light) { lights_.push_back(&light); }
    void Enrol(LineRenderer& line) { lines_.push_back(&line); }
    void Enrol(ParticleSystem& particles) { particles_.push_back(&particles); }
    void Withdraw(const Camera& camera) { std::erase(cameras_, &camera); }
    void Withdraw(const MeshRenderer& renderer) { std::erase(meshes_, &renderer); }
    void Withdraw(const Light& light) { std::erase(lights_, &light); }
    void Withdraw(const LineRenderer& line) { std::erase(lines_, &line); }
    void Withdraw(const ParticleSystem& particles) { std::erase(particles_, &particles); }
    // The enabled cameras of active objects, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }

  private:
    void GatherView(const Camera& camera, CameraView& view);

    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<Light*> lights_;
    std::vector<LineRenderer*> lines_;
    std::vector<ParticleSystem*> particles_;
    RenderFrame frame_;
};

}  // namespace tollip
