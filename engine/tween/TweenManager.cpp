/*
 * Keeps tweens in pooled slots and advances them once per frame. Create hands out a slot with a
 * handle made of manager serial, index and generation, and Resolve accepts that handle only while
 * all three still fit. Advance walks the slots and drops those whose target is gone; Step uses up
 * the delay, calls Start on the first real advance, counts loops and has Apply write the value.
 * Release cuts off the handles at once, but during a walk the slot is recycled only afterwards.
 */
#include "engine/tween/TweenManager.h"

#include <cassert>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace tollip {
namespace {

// Loop ends are detected this close to the duration, so that a sum of frame times that lands a
// hair short of it (1/60 s added 135 times, say) still ends the loop on the frame it should.
constexpr float kEndTolerance = 1e-4f;

uint32_t gNextSerial = 1;
// These two belong together: Current sets both and the destructor clears both, so the manager
// always goes with the world it was found in.
World* gCachedWorld = nullptr;
TweenManager* gCachedManager = nullptr;

Quat ToQuat(const Vec4& v) {
    Quat q;
    q.x = v.x;
    q.y = v.y;
    q.z = v.z;
    q.w = v.w;
    return q;
}

Vec4 ToVec4(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

Vec3 Xyz(const Vec4& v) {
    return {v.x, v.y, v.z};
}

// Writes the components of `value` that `mask` selects over `onto`.
Vec3 Masked(Vec3 onto, const Vec3& value, uint8_t mask) {
    for (int axis = 0; axis < 3; ++axis) {
        if ((mask & (1u << axis)) != 0) {
            onto[axis] = value[axis];
        }
    }
    return onto;
}

// One hop of a jump: 0 at the take-off and landing of each hop, 1 at the top.
float Hop(float progress) {
    // Two hops at a quarter of the way give progress 0.5 and height 4 * 0.5 * 0.5 = 1; at half way
    // progress is 1.0, phase 0 and height 0.
    const float phase = progress - std::floor(progress);
    return 4.0f * phase * (1.0f - phase);
}

bool Backwards(const TweenRecord& record, int pass) {
    return record.loopType == LoopType::Yoyo && pass % 2 == 1;
}

}  // namespace

TweenManager::TweenManager() : serial_(gNextSerial++) {}

TweenManager::~TweenManager() {
    // A later world could be allocated at the old one's address and match a stale cache, so the
    // pair goes with its manager.
    if (gCachedManager == this) {
        gCachedManager = nullptr;
        gCachedWorld = nullptr;
    }
}

TweenManager* TweenManager::Current() {
    World* world = World::currentOrNull();
    if (world == nullptr) {
        return nullptr;
    }
    if (world != gCachedWorld || gCachedManager == nullptr) {
        TweenManager* found = world->GetSystem<TweenManager>();
        if (found == nullptr) {
            return nullptr;  // the world is still making its systems
        }
        gCachedWorld = world;
        gCachedManager = found;
    }
    return gCachedManager;
}

void TweenManager::OnAnimate() {
    Advance(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount());
}

TweenHandle TweenManager::Create(TweenKind kind, Object* target, Transform* transform, TweenRecord** record) {
    uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // The slots handed out so far fill every block. Growing the vector moves the unique_ptrs
        // but not the arrays they own, so references to records stay valid.
        if (highWater_ == blocks_.size() * kBlockSize) {
            blocks_.push_back(std::make_unique<TweenRecord[]>(kBlockSize));
            extraBlocks_.push_back(std::make_unique<TweenExtras[]>(kBlockSize));
            for (uint32_t i = 0; i < kBlockSize; ++i) {
                blocks_.back()[i].extras = &extraBlocks_.back()[i];
            }
        }
        index = highWater_++;
    }
    TweenRecord& slot = Slot(index);
    assert(slot.state == TweenState::kFree && "a free-list entry is a free slot");
    // The reset below would wipe these two. The extras pointer is wired only when the block is
    // made, and without the generation old handles could match again.
    TweenExtras* const extras = slot.extras;
    const uint32_t generation = slot.generation;
    slot = TweenRecord{};
    slot.extras = extras;
    slot.generation = generation;
    slot.state = TweenState::kLive;
    slot.kind = kind;
    slot.transform = transform;
    // Callbacks were dropped when the slot was freed; the path storage is kept for reuse.
    extras->given = Vec4(0.0f);
    extras->jumpPower = 0.0f;
    extras->jumpCount = 1;
    extras->target = target;
    if (target != nullptr) {
        // The shared token outlives the target, so the walk can ask whether the target is alive
        // without touching it. A null target binds the tween to no lifetime.
        extras->tokenOwner = target->Token();
        slot.token = extras->tokenOwner.get();
    }
    slot.createdFrame = Time::frameCount();
    ++liveCount_;
    *record = &slot;
    return TweenHandle(serial_, index, generation);
}

// Null for a handle from another manager, for a freed slot and for a slot now in another
// generation. The index is tested first because Slot does no bounds check.
TweenRecord* TweenManager::Resolve(const TweenHandle& handle) const {
    if (handle.manager_ != serial_ || handle.index_ >= highWater_) {
        return nullptr;
    }
    TweenRecord& record = Slot(handle.index_);
    return record.state == TweenState::kLive && record.generation == handle.generation_ ? &record : nullptr;
}

void TweenManager::Release(uint32_t index) {
    TweenRecord& record = Slot(index);
    // Freed twice, the slot would sit twice on the free list and serve two tweens at once.
    assert(record.state != TweenState::kFree && liveCount_ > 0);
    record.state = TweenState::kFree;
    // Skips 0 when the counter wraps: 0xFFFFFFFF is followed by 1, so no record carries the 0 of a
    // default handle.
    record.generation = record.generation + 1 == 0 ? 1 : record.generation + 1;
    --liveCount_;
    if (walking_) {
        // A callback of this very record may still be running; its storage stays put until the
        // walk is over.
        releasedWhileWalking_.push_back(index);
    } else {
        Recycle(index);
    }
}

// Lets go of the callbacks, with whatever they captured, and of the target's token when the slot
// falls idle, not when it is next used.
void TweenManager::Recycle(uint32_t index) {
    TweenRecord& record = Slot(index);
    record.extras->onComplete = nullptr;
    record.extras->onUpdate = nullptr;
    record.extras->get = nullptr;
    record.extras->set = nullptr;
    record.extras->tokenOwner.reset();
    record.token = nullptr;
    record.extras->target = nullptr;
    record.transform = nullptr;
    free_.push_back(index);
}

// Runs once, on the first advance past the delay or when Kill completes an unstarted tween. A
// second run would take a speed-based tween's finished duration for a speed.
void TweenManager::Start(TweenRecord& record) {
    record.started = true;
    Transform* const transform = record.transform;
    // Switches the start value into the sums below: start 2 with given 5 ends at 7 when relative,
    // at 5 when not.
    const float offset = record.relative ? 1.0f : 0.0f;
    switch (record.kind) {
        case TweenKind::kPosition:
        case TweenKind::kLocalPosition: {
            const Vec3 start =
                record.kind == TweenKind::kPosition ? transform->position() : transform->localPosition();
            record.from = Vec4(start, 0.0f);
            record.to =
                Vec4(Masked(start, Xyz(record.extras->given) + start * offset, record.axisMask), 0.0f);
            break;
        }
        case TweenKind::kRotation:
        case TweenKind::kLocalRotation: {
            const Quat start =
                record.kind == TweenKind::kRotation ? transform->rotation() : transform->localRotation();
            const Vec3 euler =
                Xyz(record.extras->given) + (record.relative ? QuatToEuler(start) : Vec3(0.0f));
            record.from = ToVec4(start);
            record.to = ToVec4(EulerToQuat(euler));
            break;
        }
        case TweenKind::kLocalScale: {
            const Vec3 start = transform->localScale();
            record.from = Vec4(start, 0.0f);
            record.to = Vec4(Xyz(record.extras->given) + start * offset, 0.0f);
            break;
        }
        case TweenKind::kJump:
        case TweenKind::kLocalJump: {
            const Vec3 start =
                record.kind == TweenKind::kJump ? transform->position() : transform->localPosition();
            record.from = Vec4(start, 0.0f);
            record.to = Vec4(Xyz(record.extras->given) + start * offset, 0.0f);
            break;
        }
        case TweenKind::kPath:
        case TweenKind::kLocalPath: {
            const Vec3 start =
                record.kind == TweenKind::kPath ? transform->position() : transform->localPosition();
            PathSpec& path = *record.extras->path;
            if (record.relative) {
                // Waypoints are offsets from the start.
                path.shape.Build(Vec3(0.0f), path.waypoints, path.type, path.resolution);
                path.shape.Offset(start);
            } else {
                path.shape.Build(start, path.waypoints, path.type, path.resolution);
            }
            record.from = Vec4(path.shape.start(), 0.0f);
            record.to = Vec4(path.shape.end(), 0.0f);
            break;
        }
        case TweenKind::kValue: {
            const Vec4 start = record.extras->get ? record.extras->get() : Vec4(0.0f);
            record.from = start;
            // With `to` copied from the start, the colour channels have no distance to travel. A
            // relative fade from alpha 0.5 with 0.25 given ends at 0.75.
            if (record.valueShape == ValueShape::kAlpha) {
                record.to = start;
                record.to.w = record.extras->given.w + start.w * offset;
            } else {
                record.to = record.extras->given + start * offset;
            }
            break;
        }
        case TweenKind::kCall:
            break;
    }
    // Until here duration holds a speed: a distance of 6 at speed 3 becomes 2 seconds per loop. A
    // speed of 0 or less gives 0, which Step handles apart. Jumps are measured in a straight line,
    // without their arcs.
    if (record.speedBased && record.kind != TweenKind::kCall) {
        float distance = 0.0f;
        if (record.kind == TweenKind::kRotation || record.kind == TweenKind::kLocalRotation) {
            distance = AngleBetween(ToQuat(record.from), ToQuat(record.to));
        } else if (record.kind == TweenKind::kPath || record.kind == TweenKind::kLocalPath) {
            distance = record.extras->path->shape.length();
        } else {
            distance = glm::length(record.to - record.from);
        }
        const float speed = record.duration;
        record.duration = speed > 0.0f ? distance / speed : 0.0f;
    }
}

// `share` is the linear progress through the current loop. Backward passes mirror it before
// easing, so they retrace the forward curve: 0.25 into one evaluates the ease at 0.75.
void TweenManager::Apply(TweenRecord& record, float share) {
    const float eased =
        EvaluateEase(record.ease, Backwards(record, record.completedLoops) ? 1.0f - share : share);
    Transform* const transform = record.transform;
    switch (record.kind) {
        case TweenKind::kPosition: {
            const Vec3 value = Xyz(record.from + (record.to - record.from) * eased);
            // A partial mask reads the position afresh each time, so something else can move the
            // other axes meanwhile.
            transform->SetPosition(
                record.axisMask == 0b111 ? value : Masked(transform->position(), value, record.axisMask));
            break;
        }
        case TweenKind::kLocalPosition: {
            const Vec3 value = Xyz(record.from + (record.to - record.from) * eased);
            transform->SetLocalPosition(record.axisMask == 0b111
                                            ? value
                                            : Masked(transform->localPosition(), value, record.axisMask));
            break;
        }
        case TweenKind::kRotation:
            // glm::slerp takes the shorter arc, so an end 270 degrees away is reached by turning
            // 90 the other way.
            transform->SetRotation(glm::slerp(ToQuat(record.from), ToQuat(record.to), eased));
            break;
        case TweenKind::kLocalRotation:
            transform->SetLocalRotation(glm::slerp(ToQuat(record.from), ToQuat(record.to), eased));
            break;
        case TweenKind::kLocalScale:
            transform->SetLocalScale(Xyz(record.from + (record.to - record.from) * eased));
            break;
        case TweenKind::kJump:
        case TweenKind::kLocalJump: {
            Vec3 value = Xyz(record.from + (record.to - record.from) * eased);
            value.y += record.extras->jumpPower * Hop(eased * static_cast<float>(record.extras->jumpCount));
            if (record.kind == TweenKind::kJump) {
                transform->SetPosition(value);
            } else {
                transform->SetLocalPosition(value);
            }
            break;
        }
        case TweenKind::kPath:
        case TweenKind::kLocalPath: {
            const PathSpec& path = *record.extras->path;
            const Vec3 point = path.shape.PointAt(eased);
            const bool local = record.kind == TweenKind::kLocalPath;
            if (local) {
                transform->SetLocalPosition(point);
            } else {
                transform->SetPosition(point);
            }
            if (path.lookAhead >= 0.0f) {
                // On a backward yoyo pass the target faces the way it travels: at 0.5 with
                // lookAhead 0.1 it looks to 0.6 going forwards and to 0.4 coming back.
                const bool forwards = !Backwards(record, record.completedLoops);
                const Vec3 ahead = forwards ? path.shape.PointAhead(eased + path.lookAhead)
                                            : path.shape.PointAt(eased - path.lookAhead);
                const Vec3 direction = ahead - point;
                if (glm::length(direction) > 1e-5f) {
                    const Quat facing = LookRotation(direction, axis::kUp);
                    if (local) {
                        transform->SetLocalRotation(facing);
                    } else {
                        transform->SetRotation(facing);
                    }
                }
            }
            break;
        }
        case TweenKind::kValue:
            if (record.extras->set) {
                record.extras->set(record.from + (record.to - record.from) * eased);
            }
            break;
        case TweenKind::kCall:
            break;
    }
}

// Moves the range on for incremental tweens; the other loop types replay the same one. A move from
// 2 to 5 goes on from 5 to 8.
void TweenManager::OnLoopEnded(TweenRecord& record) {
    if (record.loopType != LoopType::Incremental) {
        return;
    }
    switch (record.kind) {
        case TweenKind::kRotation:
        case TweenKind::kLocalRotation: {
            // inverse(from) * to is one loop's turn, and applying it again carries 0 to 90 degrees
            // on to 90 to 180. Normalizing keeps rounding errors from building up over many loops.
            const Quat from = ToQuat(record.from);
            const Quat to = ToQuat(record.to);
            record.from = record.to;
            record.to = ToVec4(glm::normalize(to * (glm::inverse(from) * to)));
            break;
        }
        case TweenKind::kPath:
        case TweenKind::kLocalPath: {
            const Vec4 shift = record.to - record.from;
            record.extras->path->shape.Offset(Xyz(shift));
            record.from = record.to;
            record.to += shift;
            break;
        }
        default: {
            const Vec4 shift = record.to - record.from;
            record.from = record.to;
            record.to += shift;
            break;
        }
    }
}

// Jumps to where the last loop would end. The loop ends in between are played through so that
// incremental shifts add up, and Apply runs with completedLoops at loops - 1 because the pass
// decides a yoyo's direction: with 2 loops the last pass runs backwards and ends at the start
// value. An endless tween goes to the end of its current loop.
void TweenManager::ApplyEnd(TweenRecord& record) {
    if (record.loops > 0) {
        while (record.completedLoops < record.loops - 1) {
            ++record.completedLoops;
            OnLoopEnded(record);
        }
    }
    Apply(record, 1.0f);
    if (record.loops > 0) {
        record.completedLoops = record.loops;
    }
}

bool TweenManager::Step(TweenRecord& record, float delta) {
    if (record.delayLeft > 0.0f) {
        record.delayLeft -= delta;
        if (record.delayLeft > 0.0f) {
            return false;
        }
        // The rest of the frame counts as tween time: a delay of 0.010 s against a delta of 0.016
        // s leaves 0.006 s.
        delta = -record.delayLeft;
        record.delayLeft = 0.0f;
    }
    if (!record.started) {
        Start(record);
    }
    record.elapsed += delta;
    // Zero and near-zero lengths must be caught before the loop below, which might never get past
    // them, and before the division by duration.
    if (record.duration <= kEndTolerance) {
        if (record.loops < 0) {
            Apply(record, 1.0f);  // a zero-length endless tween sits at its end
            return false;
        }
        ApplyEnd(record);
        return true;
    }
    // A long frame can end several loops: at 0.4 s of a 0.5 s loop, a delta of 0.7 gives 1.1, ends
    // two loops and leaves 0.1, a share of 0.2.
    while (record.elapsed >= record.duration - kEndTolerance) {
        if (record.loops > 0 && record.completedLoops + 1 >= record.loops) {
            record.elapsed = record.duration;
            ApplyEnd(record);
            return true;
        }
        ++record.completedLoops;
        record.elapsed = std::max(0.0f, record.elapsed - record.duration);
        OnLoopEnded(record);
    }
    Apply(record, record.elapsed / record.duration);
    return false;
}

void TweenManager::Advance(float scaledDelta, float unscaledDelta, int frame) {
    walking_ = true;
    // Fixed before the walk: new slots added by callbacks lie beyond it, and reused ones are held
    // back by createdFrame.
    const uint32_t count = highWater_;
    for (uint32_t base = 0; base < count; base += kBlockSize) {
        TweenRecord* const block = blocks_[base >> kBlockShift].get();
        const uint32_t inBlock = std::min(kBlockSize, count - base);
        for (uint32_t offset = 0; offset < inBlock; ++offset) {
            TweenRecord& record = block[offset];
            if (record.state != TweenState::kLive || record.paused || record.createdFrame >= frame) {
                continue;
            }
            const uint32_t index = base + offset;
            // Tested before Step, because record.transform is a bare pointer and does not keep its
            // object alive.
            if (record.token != nullptr && !record.token->alive) {
                Release(index);
                continue;
            }
            const bool wasWaiting = record.delayLeft > 0.0f;
            const bool finished = Step(record, record.ignoreTimeScale ? unscaledDelta : scaledDelta);
            const bool moved = !wasWaiting || record.delayLeft <= 0.0f;
            if (moved && record.hasUpdateCallback && record.kind != TweenKind::kCall) {
                // Release raises the generation, so a change across the callback means the slot is
                // already released and must not be released again below.
                const uint32_t generation = record.generation;
                record.extras->onUpdate();
                if (record.generation != generation) {
                    continue;  // the callback killed its own tween
                }
            }
            if (finished) {
                // Moved out before the release, so the tween is already dead to its handles when
                // the callback runs.
                std::function<void()> callback = std::move(record.extras->onComplete);
                record.extras->onComplete = nullptr;
                Release(index);
                if (callback) {
                    callback();
                }
            }
        }
    }
    // Cleared first, so that later releases recycle straight away; the slots put off during the
    // walk then join the free list.
    walking_ = false;
    for (const uint32_t index : releasedWhileWalking_) {
        Recycle(index);
    }
    releasedWhileWalking_.clear();
}

// Completing reads and writes the target, so with a dead one the call becomes a plain kill without
// callback.
void TweenManager::Kill(TweenRecord& record, uint32_t index, bool complete) {
    if (!complete || (record.token != nullptr && !record.token->alive)) {
        Release(index);
        return;
    }
    // Before its first advance a tween has no from and to yet, so the remaining delay is skipped
    // and Start runs now.
    if (!record.started) {
        record.delayLeft = 0.0f;
        Start(record);
    }
    ApplyEnd(record);
    std::function<void()> callback = std::move(record.extras->onComplete);
    record.extras->onComplete = nullptr;
    // Outside a walk this recycles at once, and a tween made by the callback may get the same
    // slot, so `record` must not be touched afterwards.
    Release(index);
    if (callback) {
        callback();
    }
}

namespace {
// A scene object stands for its transform, the target of its move, turn and scale tweens.
const Transform* TransformNamedBy(const Object* target) {
    const auto* object = dynamic_cast<const GameObject*>(target);
    return object != nullptr ? &object->transform() : nullptr;
}

// Tweens without a target store null, so without the null test a null query would match them all.
// Paused tweens match too.
bool Matches(const TweenRecord& record, const Object* target, const Transform* transform) {
    return record.state == TweenState::kLive && target != nullptr &&
           (record.extras->target == target || (transform != nullptr && record.transform == transform));
}
}  // namespace

int TweenManager::KillAll(const Object* target, bool complete) {
    const Transform* const transform = TransformNamedBy(target);
    int killed = 0;
    for (uint32_t index = 0; index < highWater_; ++index) {
        TweenRecord& record = Slot(index);
        if (Matches(record, target, transform)) {
            Kill(record, index, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::SetPausedAll(const Object* target, bool paused) {
    const Transform* const transform = TransformNamedBy(target);
    int changed = 0;
    for (uint32_t index = 0; index < highWater_; ++index) {
        TweenRecord& record = Slot(index);
        if (Matches(record, target, transform)) {
            record.paused = paused;
            ++changed;
        }
    }
    return changed;
}

int TweenManager::CountOf(const Object* target) const {
    const Transform* const transform = TransformNamedBy(target);
    int count = 0;
    for (uint32_t index = 0; index < highWater_; ++index) {
        if (Matches(Slot(index), target, transform)) {
            ++count;
        }
    }
    return count;
}

// Hands over a factory, not an instance, since Current looks the manager up in the world it
// belongs to.
void RegisterTweenManager() {
    RegisterWorldSystem(TweenManager::kOrder,
                        [] { return std::unique_ptr<WorldSystem>(std::make_unique<TweenManager>()); });
}

}  // namespace tollip
