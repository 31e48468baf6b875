#pragma once
// A timed sequence: a coroutine whose steps are separated by waits.
//
//     Sequence QuizScreen::Countdown() {
//         for (;;) { ...; co_await Wait(1.0); }
//     }
//
// A Sequence does nothing until a Scheduler starts it; the Scheduler then
// owns it, runs its first step at once and each later step when its wait is
// over. A sequence that is stopped or whose scheduler goes away is destroyed
// at its current wait and never resumes.

#include <exception>
#include <utility>

#include "platform/coroutine_shim.h"

namespace aptiquiz {

class Sequence {
public:
    struct promise_type {
        double pendingWait = 0.0;

        Sequence get_return_object() {
            return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    // Hands the coroutine to its new owner (the Scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// co_await Wait(seconds): resume at the first later frame whose time is at or
// after now + seconds. Wait(0) resumes at the next frame.
struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept {
        handle.promise().pendingWait = seconds;
    }
    void await_resume() const noexcept {}
};

}  // namespace aptiquiz
