/*
 * Turns tween requests into pooled records held by the current TweenManager. Each maker passes
 * through a helper for its family, which calls Make for a record, fills in the end value and the
 * extras that family needs, and returns the handle. No start value is read here: getters are
 * stored for later, and the Transform helpers leave the target untouched. Without a running
 * manager the makers return an empty handle and the by-target functions return 0, so callers need
 * no check of their own.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace tollip {
namespace {

// One bit per axis in the layout that TweenRecord::axisMask uses: x lowest, then y, then z.
// kAllAxes equals that field's default.
constexpr uint8_t kAxisX = 0b001;
constexpr uint8_t kAxisY = 0b010;
constexpr uint8_t kAxisZ = 0b100;
constexpr uint8_t kAllAxes = 0b111;

// A fresh record, or null (with an empty handle) when no world is running.
TweenRecord* Make(TweenKind kind, Object* target, Transform* transform, float duration, TweenHandle& handle) {
    // The manager is looked up on each request and not cached, so a tween made between worlds is
    // dropped quietly.
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) {
        return nullptr;
    }
    TweenRecord* record = nullptr;
    // Create hands back the handle and, through the last argument, the record behind it. The
    // record is used at once, so Create has to supply one whenever a manager exists.
    handle = manager->Create(kind, target, transform, &record);
    // Stored as given, negative or zero included. For a speed-based tween this number is a speed
    // until the tween starts.
    record->duration = duration;
    return record;
}

// The transform is passed to Make twice: once as the Object that tweens are killed by, once as the
// Transform to move. For the rotation kinds the end value stored here is Euler degrees, not a
// quaternion, so code that reads `given` must go by the record's kind.
TweenHandle TransformTween(TweenKind kind, Transform& target, const Vec3& to, float duration,
                           uint8_t axes = kAllAxes) {
    TweenHandle handle;
    if (TweenRecord* record = Make(kind, &target, &target, duration, handle)) {
        record->extras->given = Vec4(to, 0.0f);
        record->axisMask = axes;
    }
    return handle;
}

// Compares the whole mask instead of testing bits, so it takes exactly one axis: OnAxis(kAxisY, 2)
// gives (0, 2, 0), while a mask of two axes would give zeros throughout.
Vec3 OnAxis(uint8_t axes, float value) {
    return {axes == kAxisX ? value : 0.0f, axes == kAxisY ? value : 0.0f, axes == kAxisZ ? value : 0.0f};
}

TweenHandle JumpTween(TweenKind kind, Transform& target, const Vec3& to, float power, int jumps,
                      float duration) {
    TweenHandle handle;
    if (TweenRecord* record = Make(kind, &target, &target, duration, handle)) {
        record->extras->given = Vec4(to, 0.0f);
        record->extras->jumpPower = power;
        // At least one hop is stored, so a count of 0 or -3 becomes 1 and a later division by the
        // count cannot meet zero.
        record->extras->jumpCount = jumps < 1 ? 1 : jumps;
    }
    return handle;
}

TweenHandle PathTween(TweenKind kind, Transform& target, std::vector<Vec3> waypoints, float duration,
                      PathType type, int resolution) {
    TweenHandle handle;
    if (TweenRecord* record = Make(kind, &target, &target, duration, handle)) {
        // The extras belong to the slot for the life of the manager, so a PathSpec from an earlier
        // path tween may still be here. It is reused when present and allocated otherwise.
        if (!record->extras->path) {
            record->extras->path = std::make_unique<PathSpec>();
        }
        record->extras->path->waypoints = std::move(waypoints);
        record->extras->path->type = type;
        record->extras->path->resolution = resolution;
        // Set again on each use, because a reused PathSpec could still hold the look-ahead of the
        // path before it and turn a target that asked for no turning.
        record->extras->path->lookAhead = -1.0f;
    }
    return handle;
}

// The target serves just for killing and liveness, and may be null; values move through `get` and
// `set`. That is why Make receives no Transform. `shape` tells which channels of `to` carry
// meaning.
TweenHandle ValueTween(Object* target, ValueShape shape, std::function<Vec4()> get,
                       std::function<void(const Vec4&)> set, const Vec4& to, float duration) {
    TweenHandle handle;
    if (TweenRecord* record = Make(TweenKind::kValue, target, nullptr, duration, handle)) {
        record->valueShape = shape;
        record->extras->get = std::move(get);
        record->extras->set = std::move(set);
        record->extras->given = to;
    }
    return handle;
}

// Alpha travels in w. TweenFade depends on this order when it takes v.w as the new alpha, so this
// function and Vec4ToColor must change together.
Vec4 ColorToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
Color Vec4ToColor(const Vec4& v) {
    return {v.x, v.y, v.z, v.w};
}

Vec3 EulerOf(const Quat& rotation) {
    return QuatToEuler(rotation);
}

}  // namespace

// Leaves the axis mask at its default, so x, y and z are all written.
TweenHandle TweenMove(Transform& target, const Vec3& to, float duration) {
    return TransformTween(TweenKind::kPosition, target, to, duration);
}
// The zeros that OnAxis puts in y and z are not destinations: the mask limits the write to x. A
// TweenMoveY on the same target can therefore run alongside without the two overwriting each
// other.
TweenHandle TweenMoveX(Transform& target, float to, float duration) {
    return TransformTween(TweenKind::kPosition, target, OnAxis(kAxisX, to), duration, kAxisX);
}
TweenHandle TweenMoveY(Transform& target, float to, float duration) {
    return TransformTween(TweenKind::kPosition, target, OnAxis(kAxisY, to), duration, kAxisY);
}
TweenHandle TweenMoveZ(Transform& target, float to, float duration) {
    return TransformTween(TweenKind::kPosition, target, OnAxis(kAxisZ, to), duration, kAxisZ);
}
// The local variants differ from the world ones in the kind alone, which decides the space the end
// value is read in.
TweenHandle TweenLocalMove(Transform& target, const Vec3& to, float duration) {
    return TransformTween(TweenKind::kLocalPosition, target, to, duration);
}
TweenHandle TweenLocalMoveX(Transform& target, float to, float duration) {
    return TransformTween(TweenKind::kLocalPosition, target, OnAxis(kAxisX, to), duration, kAxisX);
}
TweenHandle TweenLocalMoveY(Transform& target, float to, float duration) {
    return TransformTween(TweenKind::kLocalPosition, target, OnAxis(kAxisY, to), duration, kAxisY);
}
TweenHandle TweenLocalMoveZ(Transform& target, float to, float duration) {
    return TransformTween(TweenKind::kLocalPosition, target, OnAxis(kAxisZ, to), duration, kAxisZ);
}

// The Euler angles go into the record unconverted, in the same xyz slots as a position.
TweenHandle TweenRotate(Transform& target, const Vec3& toEuler, float duration) {
    return TransformTween(TweenKind::kRotation, target, toEuler, duration);
}
TweenHandle TweenRotate(Transform& target, const Quat& to, float duration) {
    // Converted to Euler degrees so that both overloads store the same form and the rotation kinds
    // need just one reading of `given`.
    return TransformTween(TweenKind::kRotation, target, EulerOf(to), duration);
}
TweenHandle TweenLocalRotate(Transform& target, const Vec3& toEuler, float duration) {
    return TransformTween(TweenKind::kLocalRotation, target, toEuler, duration);
}
TweenHandle TweenLocalRotate(Transform& target, const Quat& to, float duration) {
    return TransformTween(TweenKind::kLocalRotation, target, EulerOf(to), duration);
}

TweenHandle TweenScale(Transform& target, const Vec3& to, float duration) {
    return TransformTween(TweenKind::kLocalScale, target, to, duration);
}
// One number fills x, y and z, so a target whose scale was uneven ends up even.
TweenHandle TweenScale(Transform& target, float uniform, float duration) {
    return TransformTween(TweenKind::kLocalScale, target, Vec3(uniform), duration);
}

// The count is corrected in JumpTween, so any integer may be passed here.
TweenHandle TweenJump(Transform& target, const Vec3& to, float power, int jumps, float duration) {
    return JumpTween(TweenKind::kJump, target, to, power, jumps, duration);
}
TweenHandle TweenLocalJump(Transform& target, const Vec3& to, float power, int jumps, float duration) {
    return JumpTween(TweenKind::kLocalJump, target, to, power, jumps, duration);
}

TweenHandle TweenAlongPath(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type,
                           int resolution) {
    // The waypoints are taken by value and moved all the way into the PathSpec, so the caller's
    // own vector is not needed once this returns.
    return PathTween(TweenKind::kPath, target, std::move(waypoints), duration, type, resolution);
}
TweenHandle TweenLocalAlongPath(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type,
                                int resolution) {
    return PathTween(TweenKind::kLocalPath, target, std::move(waypoints), duration, type, resolution);
}

TweenHandle TweenFloat(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                       float duration) {
    // The wrappers handed on can be called even if `get` or `set` is empty: a missing getter reads
    // as 0 and a missing setter writes nothing. The manager therefore never has to tell the two
    // cases apart.
    return ValueTween(
        target, ValueShape::kFloat,
        [get = std::move(get)] { return Vec4(get ? get() : 0.0f, 0.0f, 0.0f, 0.0f); },
        [set = std::move(set)](const Vec4& v) {
            if (set) {
                set(v.x);
            }
        },
        Vec4(to, 0.0f, 0.0f, 0.0f), duration);
}

TweenHandle TweenVector(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                        const Vec3& to, float duration) {
    // Same scheme as TweenFloat, with the zero vector for a missing getter. The fourth channel is
    // padding and is dropped on the way out.
    return ValueTween(
        target, ValueShape::kVec3, [get = std::move(get)] { return Vec4(get ? get() : Vec3(0.0f), 0.0f); },
        [set = std::move(set)](const Vec4& v) {
            if (set) {
                set(Vec3(v.x, v.y, v.z));
            }
        },
        Vec4(to, 0.0f), duration);
}

TweenHandle TweenColor(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                       const Color& to, float duration) {
    // A missing getter reads as opaque white, so such a tween starts from white and not from
    // transparent black.
    return ValueTween(
        target, ValueShape::kColor, [get = std::move(get)] { return get ? ColorToVec4(get()) : Vec4(1.0f); },
        [set = std::move(set)](const Vec4& v) {
            if (set) {
                set(Vec4ToColor(v));
            }
        },
        ColorToVec4(to), duration);
}

TweenHandle TweenFade(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                      float toAlpha, float duration) {
    // The setter keeps whatever colour the target has now and changes only its alpha.
    auto read = std::make_shared<std::function<Color()>>(std::move(get));
    // Both closures need the getter, so they share one copy through `read`; `get` itself has been
    // moved from. The zeros in the end value's first three channels are placeholders, since the
    // setter uses w alone.
    return ValueTween(
        target, ValueShape::kAlpha, [read] { return *read ? ColorToVec4((*read)()) : Vec4(1.0f); },
        [read, set = std::move(set)](const Vec4& v) {
            if (set) {
                // The colour is read afresh on each write. If other code has turned the target
                // red, (1, 0, 0, 1), and the fade has reached 0.4, the result is (1, 0, 0, 0.4).
                // Writing v.x, v.y and v.z instead would undo the other change.
                Color color = *read ? (*read)() : Color::White();
                color.a = v.w;
                set(color);
            }
        },
        Vec4(0.0f, 0.0f, 0.0f, toAlpha), duration);
}

TweenHandle DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
    TweenHandle handle;
    // The wait is stored as the tween's duration, not as its start delay, and the call as its
    // completion callback. With a null target no object's destruction ends it, so whatever `call`
    // captures must still be valid when the time is up.
    if (TweenRecord* record = Make(TweenKind::kCall, nullptr, nullptr, delay, handle)) {
        record->ignoreTimeScale = ignoreTimeScale;
        record->extras->onComplete = std::move(call);
    }
    return handle;
}

// The pointer is a key to match tweens by. The returned count is 0 both when nothing matched and
// when no manager is running.
int KillTweens(const Object* target, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->KillAll(target, complete) : 0;
}

// Pausing and playing share one manager call that differs in the flag, so the same matching rule
// picks the tweens for both.
int PauseTweens(const Object* target) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->SetPausedAll(target, true) : 0;
}

int PlayTweens(const Object* target) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->SetPausedAll(target, false) : 0;
}

int CountTweens(const Object* target) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->CountOf(target) : 0;
}

}  // namespace tollip
