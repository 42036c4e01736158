#pragma once
// The pooled state of one tween. Internal to the tween module: callers hold TweenHandles.
// Values of every kind travel as Vec4: a float in x, a vector in xyz, a colour in rgba, a
// rotation as a quaternion's x, y, z, w.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathShape.h"
#include "engine/tween/TweenHandle.h"

namespace tollip {

class Transform;

enum class TweenKind : uint8_t {
    kPosition,
    kLocalPosition,
    kRotation,
    kLocalRotation,
    kLocalScale,
    kJump,
    kLocalJump,
    kPath,
    kLocalPath,
    kValue,  // a getter and setter pair
    kCall,   // a delayed call: nothing moves, OnComplete is the call
};

enum class TweenState : uint8_t { kFree, kLive };

// What a getter/setter tween carries; an alpha tween moves only the fourth channel.
enum class ValueShape : uint8_t { kFloat, kVec3, kColor, kAlpha };

struct PathSpec {
    std::vector<Vec3> waypoints;
    PathType type = PathType::Linear;
    int resolution = 10;
    float lookAhead = -1.0f;  // below 0: the path does not turn its target
    PathShape shape;
};

// The parts of a record that only the start, loop ends, the end and callbacks touch, kept apart
// so that the per-frame walk reads a compact array.
struct TweenExtras {
    Vec4 given{0.0f};  // the end value as asked for, before relative mode applies
    float jumpPower = 0.0f;
    int jumpCount = 1;
    Object* target = nullptr;
    std::shared_ptr<ObjectToken> tokenOwner;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<Vec4()> get;
    std::function<void(const Vec4&)> set;
    std::unique_ptr<PathSpec> path;
};

struct TweenRecord {
    TweenState state = TweenState::kFree;
    TweenKind kind = TweenKind::kCall;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    uint8_t axisMask = 0b111;  // which of x, y, z a move writes
    bool started = false;
    bool paused = false;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool speedBased = false;
    bool hasUpdateCallback = false;
    ValueShape valueShape = ValueShape::kFloat;
    uint32_t generation = 1;
    int createdFrame = 0;
    int loops = 1;
    int completedLoops = 0;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;   // into the current loop
    float duration = 0.0f;  // per loop; a speed until the start of a speed-based tween
    Vec4 from{0.0f};
    Vec4 to{0.0f};
    Transform* transform = nullptr;
    ObjectToken* token = nullptr;   // the target's liveness, kept alive by extras->tokenOwner
    TweenExtras* extras = nullptr;  // this slot's own, for the life of the manager
};

}  // namespace tollip
