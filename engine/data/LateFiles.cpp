#include "engine/data/LateFiles.h"

#include <map>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Expected files by path, each with the callers waiting for it.
std::map<std::string, std::vector<std::function<void()>>, std::less<>>& Expected() {
    static std::map<std::string, std::vector<std::function<void()>>, std::less<>> expected;
    return expected;
}
}  // namespace

void LateFiles::Expect(const std::string& file) { Expected().try_emplace(file); }

bool LateFiles::Pending(const std::string& file) { return Expected().contains(file); }

void LateFiles::WhenArrived(const std::string& file, std::function<void()> then) {
    if (auto it = Expected().find(file); it != Expected().end()) it->second.push_back(std::move(then));
    else then();
}

void LateFiles::Arrived(const std::string& file) {
    auto it = Expected().find(file);
    if (it == Expected().end()) return;
    // Taken out first: a waiter may load resources, and they then find the file where it is.
    std::vector<std::function<void()>> waiters = std::move(it->second);
    Expected().erase(it);
    for (auto& then : waiters) then();
}

void LateFiles::Reset() { Expected().clear(); }

}  // namespace engine
