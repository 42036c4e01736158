#pragma once
// The OpenGL ES 3.0 backend: draws frames into the GL context current on this thread (a window's,
// or an offscreen one). Opaque meshes are drawn into the depth buffer first, then shaded where
// they are nearest; meshes are drawn instanced, grouped by mesh, texture and the lights that
// reach them (up to eight per mesh), with ambient light and fog; then transparent meshes, lines
// and particles as camera-facing triangles, and the overlay. No GL type appears here, so nothing above the
// engine sees GL.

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
    // On by default; off, opaque meshes are shaded in one pass (for measuring what it saves).
    void SetDepthPass(bool enabled);

  private:
    struct State;
    explicit GlBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace tollip
