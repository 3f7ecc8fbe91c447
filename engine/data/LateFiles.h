#pragma once
// Files of the assets folder that arrive after start-up: the web build fetches its sounds once
// the menu shows, so the first frame waits for none of them. Resources finds such a file while it
// is on its way; a loader that can fill its asset in later (sounds) asks to hear when it lands.
// Main thread only, like everything that loads resources.
#include <functional>
#include <string>

namespace engine {

class LateFiles {
public:
    // `file` (a full path, "/assets/sounds/hit.wav") is on its way.
    static void Expect(const std::string& file);
    // True while `file` is expected and has not yet arrived (or failed to).
    static bool Pending(const std::string& file);
    // Calls `then` once `file` has arrived or failed to, at once when it is not pending.
    static void WhenArrived(const std::string& file, std::function<void()> then);
    // The fetch of `file` ended, its bytes written where it goes or not: its waiters are called.
    static void Arrived(const std::string& file);
    // Forgets every expected file and waiter (tests).
    static void Reset();
};

}  // namespace engine
