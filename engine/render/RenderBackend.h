#pragma once
// Where a frame goes. The null backend (the default, and what tests and headless runs use)
// draws nothing and counts what it was given; the OpenGL ES backend draws into the current GL
// context. The render system hands each frame to the installed backend.

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"

namespace tollip {

struct FrameStats {
    int views = 0;
    int meshes = 0;
    int lights = 0;
    int triangles = 0;  // of lines and particles
    int overlayQuads = 0;
    int frames = 0;  // frames drawn since the backend was installed
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const RenderFrame& frame) = 0;
    // The last frame drawn, first row at the top; empty when there is none to read.
    virtual Bitmap ReadPixels() { return {}; }
    virtual bool isNull() const { return false; }
    // Blocks until the GPU has finished what it was given (for measuring frames).
    virtual void WaitUntilDrawn() {}
    const FrameStats& lastFrame() const { return stats_; }

  protected:
    void Count(const RenderFrame& frame);

  private:
    FrameStats stats_;
};

class NullRenderBackend final : public RenderBackend {
  public:
    void Draw(const RenderFrame& frame) override { Count(frame); }
    bool isNull() const override { return true; }
};

// The backend every world's render system draws with.
class Graphics {
  public:
    static RenderBackend& backend();
    // Null puts the null backend back.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    // Switched off, the render system gathers nothing and draws nothing (a measurement baseline).
    static void SetRenderingEnabled(bool enabled);
    static bool renderingEnabled();
};

}  // namespace tollip
