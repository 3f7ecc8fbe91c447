/*
 * Resumes the next coroutine as a nested call, on WebAssembly without tail calls.
 */
#include "engine/tasks/Coroutine.h"

namespace engine::coro {
#if defined(__wasm__) && !defined(__wasm_tail_call__)
void TransferTo(coroutine_handle<> next) { next.resume(); }
#endif
}  // namespace engine::coro
