#pragma once
// TweenManager: the world system that advances every tween and delayed call, in the animate moment
// of the frame, before the animators. Make tweens with the functions of Tweens.h; this class is
// their store.
//
// Records are pooled in blocks that never move, so a running tween costs no allocation per frame
// and callbacks may make or kill tweens while the manager walks them. A tween made during a frame
// first advances in the next one; a tween whose target has been destroyed is dropped silently.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"

namespace tollip {

class TweenManager final : public WorldSystem {
  public:
    // Animate moment order: tweens run before animators (see AnimatorSystem).
    static constexpr int kOrder = 400;

    TweenManager();
    ~TweenManager() override;

    // The manager of the current world; null when there is no world.
    static TweenManager* Current();

    void OnAnimate() override;
    // One advance of every live tween by these deltas. The world calls it through OnAnimate;
    // benchmarks call it directly.
    void Advance(float scaledDelta, float unscaledDelta, int frame);

    // A fresh record of `kind` aimed at `target` (may be null), and its handle.
    TweenHandle Create(TweenKind kind, Object* target, Transform* transform, TweenRecord** record);

    // The live record a handle names, or null.
    TweenRecord* Resolve(const TweenHandle& handle) const;

    void Kill(TweenRecord& record, uint32_t index, bool complete);
    // Every live tween aimed at `target` (or, for a scene object, at its transform).
    int KillAll(const Object* target, bool complete);
    int SetPausedAll(const Object* target, bool paused);
    int CountOf(const Object* target) const;
    int liveCount() const { return liveCount_; }

    uint32_t serial() const { return serial_; }

  private:
    static constexpr uint32_t kBlockShift = 9;
    static constexpr uint32_t kBlockSize = 1u << kBlockShift;

    TweenRecord& Slot(uint32_t index) const {
        return blocks_[index >> kBlockShift][index & (kBlockSize - 1)];
    }
    void Start(TweenRecord& record);
    // Moves the record on by `delta`; true when it has finished.
    bool Step(TweenRecord& record, float delta);
    void Apply(TweenRecord& record, float share);
    void ApplyEnd(TweenRecord& record);
    void OnLoopEnded(TweenRecord& record);
    void Finish(uint32_t index, bool runCallback);
    void Release(uint32_t index);
    void Recycle(uint32_t index);

    std::vector<std::unique_ptr<TweenRecord[]>> blocks_;
    std::vector<std::unique_ptr<TweenExtras[]>> extraBlocks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> releasedWhileWalking_;
    uint32_t highWater_ = 0;
    int liveCount_ = 0;
    bool walking_ = false;
    uint32_t serial_ = 0;
};

}  // namespace tollip
