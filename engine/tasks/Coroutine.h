#pragma once
// The coroutine library under one name: the standard header where the toolchain has it, else the
// experimental one (the web toolchain's standard library stops there). Also how an awaiter hands
// control to another coroutine (symmetric transfer): `return coro::TransferTo(next);` from an
// await_suspend returning `coro::Transfer`.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif

namespace engine::coro {
#if defined(__wasm__) && !defined(__wasm_tail_call__)
// Symmetric transfer is a tail call, which WebAssembly builds without tail calls (the browsers we
// run in) cannot make: resume the next coroutine from within the awaiter instead. The order of
// execution is the same; only the stack is deeper. Out of line, or the optimiser turns the resume
// back into a tail call.
using Transfer = void;
[[gnu::noinline]] void TransferTo(coroutine_handle<> next);
#else
using Transfer = coroutine_handle<>;
inline coroutine_handle<> TransferTo(coroutine_handle<> next) { return next; }
#endif
}  // namespace engine::coro
