/*
 * Gives callers a handle to a tween whose data lives in a record held by the current TweenManager.
 * Each method resolves the handle anew; when no record is found, setters do nothing and queries
 * return false, zero or null. A handle may therefore be kept after its tween has ended. Setters
 * return the handle itself so that calls can be chained.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/meta/TypeRegistry.h"
#include "engine/tween/TweenManager.h"

namespace tollip {
namespace {

// Null both when there is no current manager and when the manager no longer knows the handle, so
// callers need one check.
TweenRecord* Find(const TweenHandle& handle) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->Resolve(handle) : nullptr;
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* record = Find(*this)) {
        record->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenRecord* record = Find(*this)) {
        // Any negative count is stored as -1 and zero becomes one pass: -5 gives -1, 0 gives 1, 3
        // stays 3.
        record->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        record->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    // Ignored once the tween has started, as are SetSpeedBased and SetDelay, so these belong right
    // after the tween is made.
    if (TweenRecord* record = Find(*this); record != nullptr && !record->started) {
        record->relative = relative;
    }
    return *this;
}

TweenHandle& TweenHandle::SetSpeedBased(bool speedBased) {
    if (TweenRecord* record = Find(*this); record != nullptr && !record->started) {
        record->speedBased = speedBased;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (TweenRecord* record = Find(*this)) {
        record->ignoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* record = Find(*this); record != nullptr && !record->started) {
        // Replaces the remaining delay rather than adding to it.
        record->delayLeft = seconds;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLookAhead(float lookAhead) {
    // Only a tween with path data takes a look-ahead; others ignore the call. Like the other uses
    // of extras, this relies on a resolved record having them.
    if (TweenRecord* record = Find(*this); record != nullptr && record->extras->path) {
        record->extras->path->lookAhead = lookAhead;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenRecord* record = Find(*this)) {
        record->extras->onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* record = Find(*this)) {
        // Read before the move, which leaves the callback's content unspecified. An empty callback
        // clears the flag.
        record->hasUpdateCallback = static_cast<bool>(callback);
        record->extras->onUpdate = std::move(callback);
    }
    return *this;
}

void TweenHandle::Pause() {
    if (TweenRecord* record = Find(*this)) {
        record->paused = true;
    }
}

void TweenHandle::Play() {
    if (TweenRecord* record = Find(*this)) {
        record->paused = false;
    }
}

void TweenHandle::Kill(bool complete) {
    // Asks the manager directly instead of using Find, because the kill itself also goes through
    // it.
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) {
        return;
    }
    if (TweenRecord* record = manager->Resolve(*this)) {
        manager->Kill(*record, index_, complete);
    }
}

// A paused tween still counts as active; IsPlaying tells the two apart.
bool TweenHandle::IsActive() const {
    return Find(*this) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* record = Find(*this);
    return record != nullptr && !record->paused;
}

float TweenHandle::Duration() const {
    const TweenRecord* record = Find(*this);
    // Until a speed-based tween starts, its time is not yet known, so 0 is returned instead of the
    // stored number.
    if (record == nullptr || (record->speedBased && !record->started)) {
        return 0.0f;
    }
    return record->duration;
}

float TweenHandle::Elapsed() const {
    const TweenRecord* record = Find(*this);
    return record != nullptr ? record->elapsed : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* record = Find(*this);
    return record != nullptr ? record->completedLoops : 0;
}

Object* TweenHandle::target() const {
    const TweenRecord* record = Find(*this);
    return record != nullptr ? record->extras->target : nullptr;
}

void RegisterTweenHandle() {
    TypeRegistry::RegisterEnum<LoopType>("LoopType");
    TypeRegistry::RegisterEnum<PathType>("PathType");
}

}  // namespace tollip
