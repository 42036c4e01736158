#pragma once
// TweenHandle: the caller's grip on one running tween or delayed call.
//
//   TweenMove(door.transform(), open, 1.5f).SetEase(Ease::Linear).OnComplete([this] { Hide(); });
//
// A handle is a small value; copies refer to the same tween. Once the tween completes or is
// killed, or its target is destroyed, every call on its handles does nothing and IsActive() reads
// false. Options that shape the start (relative, speed-based, delay) act when the tween starts,
// which is its first advance; set them in the frame the tween is made.

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace tollip {

class Object;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // loops alternate forwards and backwards
    Incremental,  // each loop starts where the last ended and goes as far again
};

enum class PathType {
    Linear,      // straight segments between waypoints
    CatmullRom,  // a smooth curve through every waypoint
};

class TweenHandle {
  public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    // `loops` passes in all; -1 loops for ever (and never completes).
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the value at the start.
    TweenHandle& SetRelative(bool relative = true);
    // The duration given is a speed (units, or degrees, per second); the duration follows from
    // the distance measured at the start.
    TweenHandle& SetSpeedBased(bool speedBased = true);
    // true: advance in real time, whatever the time scale.
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    TweenHandle& SetDelay(float seconds);
    // Path tweens only: turn the target to face the point `lookAhead` (a share of the path) ahead.
    TweenHandle& SetLookAhead(float lookAhead);
    // Runs when the last loop ends or the tween is killed with completion; never on a plain kill.
    TweenHandle& OnComplete(std::function<void()> callback);
    // Runs after every advance that changed the value.
    TweenHandle& OnUpdate(std::function<void()> callback);

    void Pause();
    void Play();
    // Stops the tween where it is. With `complete`, first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused
    // Seconds per loop; for a speed-based tween, known once it has started (0 before).
    float Duration() const;
    // Seconds into the current loop.
    float Elapsed() const;
    int CompletedLoops() const;
    Object* target() const;

    explicit operator bool() const { return IsActive(); }

  private:
    friend class TweenManager;
    TweenHandle(uint32_t manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    uint32_t manager_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace tollip
