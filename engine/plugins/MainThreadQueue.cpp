/*
 * Runs callbacks in posting order, swapping the batch out first so that one may post more without
 * disturbing the loop.
 */
#include "engine/plugins/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    if (work) pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    if (pending_.empty()) return;
    std::vector<std::function<void()>> now;
    now.swap(pending_);
    for (auto& work : now) work();
}

}  // namespace engine
