/*
 * Records in a sequence's promise what it is waiting for, finds the innermost sequence of a nested
 * chain, and frees the chain with its record.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Time.h"

namespace tollip {

void detail::WaitAwaiter::await_suspend(Coroutine::Handle waiting) noexcept {
    Coroutine::promise_type& promise = waiting.promise();
    promise.wait = kind;
    promise.suspendedOnFrame = Time::frameCount();
    promise.condition = std::move(condition);
    switch (kind) {
        case WaitKind::kSeconds:
            // An absolute deadline: two seconds awaited at time 10 gives 12.
            promise.resumeAt = Time::MutableState().time + seconds;
            break;
        case WaitKind::kRealtimeSeconds:
            promise.resumeAt = Time::MutableState().unscaledTime + seconds;
            break;
        default:
            promise.resumeAt = 0.0;
            break;
    }
}

Coroutine::Handle CoroutineRecord::Leaf() const {
    Coroutine::Handle leaf = root;
    // A finished child stays linked until its parent resumes and destroys it, hence the done()
    // test.
    while (leaf && leaf.promise().child && !leaf.promise().child.done()) {
        leaf = leaf.promise().child;
    }
    return leaf;
}

CoroutineRecord::~CoroutineRecord() {
    if (root) {
        // Nested frames go too, since each promise's destructor destroys its child.
        root.destroy();
    }
}

bool CoroutineHandle::IsRunning() const {
    const auto record = record_.lock();
    return record && !record->finished && !record->stopRequested;
}

}  // namespace tollip
