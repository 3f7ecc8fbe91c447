#include "engine/tasks/FrameTask.h"

namespace engine {

namespace {
void Set(std::coroutine_handle<FrameTask::promise_type> h, WaitState w) {
    w.frame = detail::FrameNow();
    h.promise().wait = w;
}
}  // namespace

void WaitForSeconds::await_suspend(std::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::GameSeconds};
    w.until = detail::GameTimeNow() + seconds;
    Set(h, w);
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::RealSeconds};
    w.until = detail::RealTimeNow() + seconds;
    Set(h, w);
}

void WaitUntil::await_suspend(std::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::Until};
    w.condition = &condition;
    Set(h, w);
}

void WaitWhile::await_suspend(std::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::While};
    w.condition = &condition;
    Set(h, w);
}

void WaitFor::await_suspend(std::coroutine_handle<FrameTask::promise_type> h) const noexcept {
    WaitState w{WaitState::Kind::Custom};
    w.custom = &wait;
    Set(h, w);
}

}  // namespace engine
