#pragma once
// The OpenGL ES 3.0 backend: draws frames into the GL context current on this thread (a window's,
// or an offscreen one). Meshes are drawn instanced, grouped by mesh and texture; lit by up to
// eight lights per camera with ambient light and fog; lines and particles as camera-facing
// triangles; then the overlay. No GL type appears here, so nothing above the engine sees GL.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace tollip {

class GlBackend final : public RenderBackend {
  public:
    // Needs a current GL ES 3 context; null with the reason when the shaders will not build.
    static std::unique_ptr<GlBackend> Create(std::string& error);
    ~GlBackend() override;

    void Draw(const RenderFrame& frame) override;
    Bitmap ReadPixels() override;
    void WaitUntilDrawn() override;

    // "llvmpipe (LLVM ...)", for the log.
    std::string rendererName() const;

  private:
    struct State;
    explicit GlBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace tollip
