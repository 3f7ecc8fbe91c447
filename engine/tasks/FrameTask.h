#pragma once
// Frame tasks: coroutines that a component runs and that wait for frames, seconds or conditions.
//
//   engine::FrameTask Pulse() {
//       for (;;) {
//           co_await engine::NextFrame{};
//           co_await engine::WaitForSeconds{0.35f};
//       }
//   }
//
// The coroutine library comes through engine/tasks/Coroutine.h only.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "engine/tasks/Coroutine.h"

namespace engine {

using TaskId = std::uint64_t;

// An object a task can wait on: polled once per frame until KeepWaiting() is false.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

// What a suspended task is waiting for; set by the awaiters below, read by the scheduler.
struct WaitState {
    enum class Kind : std::uint8_t { NextFrame, GameSeconds, RealSeconds, Until, While, FixedStep, Nested, Custom };
    Kind kind = Kind::NextFrame;
    double until = 0;                                  // GameSeconds, RealSeconds: clock value to reach
    const std::function<bool()>* condition = nullptr;  // Until, While: lives in the awaiter
    coro::coroutine_handle<> nested{};                 // Nested: the child task
    CustomWait* custom = nullptr;
    std::uint64_t frame = 0;  // frame of the suspension
};

namespace detail {
// The clock and frame of the current world, for awaiters that are set up at suspension.
double GameTimeNow();
double RealTimeNow();
std::uint64_t FrameNow();
// Coroutine frames come from free lists by size, so starting tasks in steady play does not
// allocate. Main thread only, like everything that runs tasks.
void* AllocateTaskFrame(std::size_t size);
void FreeTaskFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

class FrameTask {
public:
    struct promise_type {
        WaitState wait;
        coro::coroutine_handle<> parent{};  // resumed by the scheduler when this nested task ends
        std::exception_ptr error;
        bool done = false;

        static void* operator new(std::size_t size) { return detail::AllocateTaskFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeTaskFrame(frame, size); }

        FrameTask get_return_object() { return FrameTask(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // A nested task that ends hands control straight back to the task that awaited it.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::Transfer await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                h.promise().done = true;
                return coro::TransferTo(h.promise().parent ? h.promise().parent : coro::noop_coroutine());
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    FrameTask() = default;
    explicit FrameTask(Handle h) : handle_(h) {}
    FrameTask(FrameTask&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    FrameTask& operator=(FrameTask&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    ~FrameTask() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it at once as a nested task; the awaiting task resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    coro::Transfer await_suspend(coro::coroutine_handle<promise_type> awaiting) {
        WaitState& w = awaiting.promise().wait;
        w = WaitState{WaitState::Kind::Nested};
        w.nested = handle_;
        w.frame = detail::FrameNow();
        handle_.promise().parent = awaiting;
        return coro::TransferTo(handle_);
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    Handle handle_{};
};

namespace detail {
template <WaitState::Kind K>
struct SimpleAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept {
        h.promise().wait = WaitState{K};
        h.promise().wait.frame = FrameNow();
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next frame.
struct NextFrame : detail::SimpleAwaiter<WaitState::Kind::NextFrame> {};
// Resumes right after the next fixed step's physics.
struct WaitForFixedUpdate : detail::SimpleAwaiter<WaitState::Kind::FixedStep> {};

// Resumes on the first frame whose game time has moved on by `seconds` (never while time stands still).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

// Like WaitForSeconds, in real time: it runs on while the time scale is 0.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame where the condition holds (checked once per frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame where the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits on a custom wait object owned by the caller (it must outlive the wait).
struct WaitFor {
    CustomWait& wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
