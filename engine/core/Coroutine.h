#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour.
//
//   Coroutine IEOpen() {
//       co_await WaitForSeconds(1.0f);
//       door->SetActive(false);
//       co_await WaitUntil([this] { return ready_; });
//       co_await IEClose();          // a nested sequence runs to its end before this one goes on
//   }
//   StartCoroutine(IEOpen());
//
// A sequence runs at once up to its first wait. A wait of zero or less resumes on the next frame.
// Second waits use scaled time, so a time scale of 0 holds them; real-time waits do not.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace tollip {

class Behaviour;
class GameObject;

enum class WaitKind {
    kNone,  // not waiting: resume when next asked
    kNextFrame,
    kSeconds,  // scaled time
    kRealtimeSeconds,
    kUntil,  // until the condition is true
    kWhile,  // while the condition is true
    kEndOfFrame,
    kFixedUpdate,
};

class Coroutine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::kNone;
        double resumeAt = 0.0;
        int suspendedOnFrame = 0;
        std::function<bool()> condition;
        Handle child;               // a nested sequence this one waits on; owned
        Handle parent;              // the sequence waiting on this one, or null
        bool childPending = false;  // the child was just awaited and has not run yet

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // A finished sequence stays suspended at its end; the scheduler then resumes its parent.
        // Handing control over in the awaiters themselves (symmetric transfer) would need tail
        // calls, which not every target has, and a deep chain of nested sequences would then grow
        // the stack with each link.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle) noexcept {}
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Behaviours raise no exceptions; one escaping a sequence is a programming error.
        void unhandled_exception() { std::terminate(); }
        ~promise_type() {
            if (child) {
                child.destroy();
            }
        }
    };

    Coroutine() = default;
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it inline: the awaiting one goes on when it ends. The scheduler
    // resumes the child as soon as the awaiting sequence has suspended.
    struct NestedAwaiter {
        Handle child;
        Handle waiting;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle awaiting) noexcept {
            waiting = awaiting;
            waiting.promise().wait = WaitKind::kNone;
            waiting.promise().child = child;
            waiting.promise().childPending = true;
            child.promise().parent = waiting;
        }
        void await_resume() noexcept {
            if (waiting && waiting.promise().child) {
                waiting.promise().child.destroy();
                waiting.promise().child = {};
            }
        }
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release(), {}}; }

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle waiting) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::kNextFrame, 0.0, {}};
}
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {WaitKind::kSeconds, seconds, {}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {WaitKind::kRealtimeSeconds, seconds, {}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::kUntil, 0.0, std::move(condition)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {WaitKind::kWhile, 0.0, std::move(condition)};
}
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {WaitKind::kEndOfFrame, 0.0, {}};
}
inline detail::WaitAwaiter WaitForFixedUpdate() {
    return {WaitKind::kFixedUpdate, 0.0, {}};
}

// A running sequence, as the world's scheduler keeps it.
struct CoroutineRecord {
    Coroutine::Handle root;
    Behaviour* owner = nullptr;
    GameObject* ownerObject = nullptr;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;

    // The innermost sequence currently waiting.
    Coroutine::Handle Leaf() const;
    ~CoroutineRecord();
};

// What StartCoroutine returns; lets the owner stop that one sequence.
class CoroutineHandle {
  public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<CoroutineRecord> record) : record_(std::move(record)) {}
    bool IsRunning() const;
    std::shared_ptr<CoroutineRecord> Lock() const { return record_.lock(); }

  private:
    std::weak_ptr<CoroutineRecord> record_;
};

}  // namespace tollip
