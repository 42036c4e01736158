/*
 * Keeps the process-wide backend and rendering switch in one static that starts with a null
 * backend, and tallies each counted frame into the backend's own statistics.
 */
#include "engine/render/RenderBackend.h"

namespace tollip {
namespace {

struct GraphicsState {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    bool enabled = true;
};

GraphicsState& State() {
    static GraphicsState state;
    return state;
}

}  // namespace

void RenderBackend::Count(const RenderFrame& frame) {
    FrameStats stats;
    stats.views = frame.viewCount;
    // Stops at viewCount, since later entries of views are leftovers from an earlier frame.
    for (int i = 0; i < frame.viewCount; ++i) {
        const CameraView& view = frame.views[static_cast<size_t>(i)];
        stats.meshes += static_cast<int>(view.meshes.size());
        stats.lights += static_cast<int>(view.lights.size());
        stats.triangles += static_cast<int>(view.triangles.size() / 3);
    }
    stats.overlayQuads = static_cast<int>(frame.overlay.size());
    // The record is rebuilt from zero, so the running total is the one value carried over.
    stats.frames = stats_.frames + 1;
    stats_ = stats;
}

RenderBackend& Graphics::backend() {
    return *State().backend;
}

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Replacing the backend destroys the old one, so a reference kept from backend() must not be
    // used afterwards.
    State().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void Graphics::SetRenderingEnabled(bool enabled) {
    State().enabled = enabled;
}

bool Graphics::renderingEnabled() {
    return State().enabled;
}

}  // namespace tollip
