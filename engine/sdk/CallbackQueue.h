#pragma once
// The main-thread queue through which the simulated SDKs deliver their results. Real SDKs
// finish their work elsewhere and hand the callback to the main thread; here a callback is
// posted with a delay in real (unscaled) seconds and runs when the frame's drain reaches its
// time. A callback posted while draining runs in a later frame at the earliest, as it would
// when it had come back from another thread.

#include <cstdint>
#include <functional>
#include <vector>

namespace tollip::sdk {

class CallbackQueue {
  public:
    // Runs `callback` once `delaySeconds` of real time have passed (the next drain at the earliest).
    void Post(double delaySeconds, std::function<void()> callback);

    // Runs every callback that is due at `now` (unscaled seconds), earliest first, then in the
    // order they were posted.
    void Drain(double now);

    // What "now" was at the last drain; posting measures its delay from here.
    double now() const { return now_; }
    int pendingCount() const { return static_cast<int>(pending_.size()); }

  private:
    struct Pending {
        double dueAt = 0.0;
        uint64_t sequence = 0;
        uint64_t postedInDrain = 0;  // drains begun when it was posted: it waits for the next one
        std::function<void()> callback;
    };
    std::vector<Pending> pending_;
    double now_ = 0.0;
    uint64_t nextSequence_ = 0;
    uint64_t drains_ = 0;
};

}  // namespace tollip::sdk
