#pragma once
// LineRenderer: a strip through its positions, drawn as a flat ribbon of `width` that turns to
// face the camera. Positions are in world space, or in the object's space when useWorldSpace is
// false. The colour runs from startColor at the first position to endColor at the last.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip {

class LineRenderer : public Behaviour {
  public:
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New positions are at the origin; dropped ones are forgotten.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vec3& position);
    Vec3 GetPosition(int index) const;
    const std::vector<Vec3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }

    // One width and one colour along the whole line.
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const Color& color) { startColor = endColor = color; }

    // The positions in world space.
    std::vector<Vec3> WorldPositions() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct LineRendererRegistration;
    std::vector<Vec3> positions_;
};

}  // namespace tollip
