#pragma once
// Checks of invariants a wrong caller can break (stale handles, slot bookkeeping, records that
// move while a callback runs). A failed check names the invariant and aborts in debug builds;
// Release builds (NDEBUG) compile the check out, condition and all, so keep it free of effects.
//   WIBBLO_ASSERT(slot < slots_.size(), "a queue entry names a task slot that was never handed out");

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace engine::detail

#ifdef NDEBUG
#define WIBBLO_ASSERT(condition, message) ((void)0)
#else
#define WIBBLO_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif
