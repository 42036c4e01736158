/*
 * Runs posted callbacks in order of due time, on the thread that calls Drain. Time moves only when
 * Drain is called, so a delay counts from the latest drain: after Drain(10), a Post of 0.5 is due
 * at 10.5.
 */
#include "engine/sdk/CallbackQueue.h"

#include <algorithm>
#include <utility>

namespace tollip::sdk {

void CallbackQueue::Post(double delaySeconds, std::function<void()> callback) {
    if (!callback) {
        return;
    }
    Pending entry;
    entry.dueAt = now_ + std::max(0.0, delaySeconds);
    entry.sequence = nextSequence_++;
    entry.postedInDrain = drains_;
    entry.callback = std::move(callback);
    pending_.push_back(std::move(entry));
}

void CallbackQueue::Drain(double now) {
    now_ = std::max(now_, now);
    ++drains_;
    // Each pass takes the earliest due callback that was posted before this drain began.
    for (;;) {
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            // Skipping callbacks posted during this drain stops one that reposts itself with no
            // delay from looping forever.
            if (it->dueAt > now_ || it->postedInDrain >= drains_) {
                continue;
            }
            if (next == pending_.end() || it->dueAt < next->dueAt ||
                (it->dueAt == next->dueAt && it->sequence < next->sequence)) {
                next = it;
            }
        }
        if (next == pending_.end()) {
            break;
        }
        // Moved out and erased before the call, because the callback may Post and so invalidate
        // iterators into pending_.
        std::function<void()> callback = std::move(next->callback);
        pending_.erase(next);
        callback();
    }
}

}  // namespace tollip::sdk
