/*
 * Supplies the memory for coroutine frames from free lists by size class, and records what a task
 * waits for when it suspends on seconds, a condition or a custom wait. Each await_suspend works
 * out a deadline or stores a pointer, then goes through Set, which stamps the current frame and
 * replaces the promise's whole WaitState.
 */
#include "engine/tasks/FrameTask.h"

#include <array>
#include <new>
#include <vector>

namespace engine {

namespace detail {
namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

// Never destroyed: frames may be freed into it while statics are torn down at exit, and what it
// holds stays reachable instead of showing up as leaks.
std::array<std::vector<void*>, kClasses>& FreeLists() {
    static auto* lists = new std::array<std::vector<void*>, kClasses>();
    return *lists;
}
// Rounds up, so 65 to 128 bytes share class 2. A frame must be freed with the size it was
// allocated with, or it lands in another class's list.
std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
}  // namespace

void* AllocateTaskFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    auto& list = FreeLists()[c];
    // Allocates the full class size rather than the requested one, so the block can later serve
    // any frame of its class.
    if (list.empty()) return ::operator new(c* kGranule);
    void* frame = list.back();
    list.pop_back();
    return frame;
}

void FreeTaskFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto& list = FreeLists()[c];
    // Growing the list can throw, which would end the program in a noexcept function; the block
    // then goes back to the heap instead.
    try {
        list.push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}
}  // namespace detail

namespace {
void Set(coro::coroutine_handle<FrameTask::promise_type> h, WaitState w) {
    w.frame = detail::FrameNow();
    h.promise().wait = w;
}
}  // namespace

void WaitForSeconds::await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::GameSeconds};
    // A deadline, not a countdown: at game time 10.0, a wait of 0.5 is due once the clock reaches
    // 10.5.
    w.until = detail::GameTimeNow() + seconds;
    Set(h, w);
}

void WaitForSecondsRealtime::await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::RealSeconds};
    w.until = detail::RealTimeNow() + seconds;
    Set(h, w);
}

void WaitUntil::await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::Until};
    w.condition = &condition;
    Set(h, w);
}

void WaitWhile::await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::While};
    w.condition = &condition;
    Set(h, w);
}

void WaitFor::await_suspend(coro::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::Custom};
    w.custom = &wait;
    Set(h, w);
}

}  // namespace engine
