#pragma once
// TweenPath: authored waypoints with their own path tween. The tween is made when the component
// wakes, so game code that only wants the waypoints kills it in its Start before it has moved:
//
//   path->Kill();
//   TweenAlongPath(cat, path->waypoints, speed).SetSpeedBased().SetEase(Ease::Linear);
//
// Waypoints are world positions (local ones with `isLocal`), or offsets from the start with
// `relative`. The path starts from wherever the object is when the tween starts.

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/AuthoredTween.h"

namespace tollip {

class TweenPath : public AuthoredTween {
  public:
    std::vector<Vec3> waypoints;
    PathType pathType = PathType::Linear;
    int resolution = 10;
    float lookAhead = -1.0f;  // below 0: the object keeps its rotation
    bool isLocal = false;

    const std::vector<Vec3>& GetWaypoints() const { return waypoints; }

  protected:
    TweenHandle MakeTween() override;
};

}  // namespace tollip
