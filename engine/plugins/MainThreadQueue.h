#pragma once
// Work a plugin hands back to the game: run on the main thread at the start of the next frame,
// the way platform plugins deliver their completions.
#include <functional>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted while it runs waits for the next call.
    void RunPending();
    bool empty() const { return pending_.empty(); }

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
