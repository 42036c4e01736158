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

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace tollip {

class TweenPath : public Behaviour {
  public:
    std::vector<Vec3> waypoints;
    float duration = 1.0f;  // a speed in units per second when speedBased
    bool speedBased = false;
    PathType pathType = PathType::Linear;
    int resolution = 10;
    float lookAhead = -1.0f;  // below 0: the object keeps its rotation
    bool isLocal = false;
    bool relative = false;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool autoplay = true;

    void Awake() override;
    void OnDestroy() override;

    // Resumes the tween, or makes it afresh from where the object is now when it was killed.
    void Play();
    void Pause();
    void Restart();
    void Kill();

    const std::vector<Vec3>& GetWaypoints() const { return waypoints; }
    const TweenHandle& tween() const { return tween_; }

  private:
    TweenHandle Make();
    TweenHandle tween_;
};

}  // namespace tollip
