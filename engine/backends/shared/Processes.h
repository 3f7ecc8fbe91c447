#pragma once
// Starting the desktop's programs (the link opener, the user's service manager) without a shell:
// every argument reaches the program as it is, so no text of the game is ever parsed as a command.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

// The running executable's full path; "" when the system cannot tell.
std::string ExecutablePath();

// The first `name` on PATH that can be run, or "".
std::string FindOnPath(const std::string& name);

// Starts `argv` (argv[0] a path or a name looked up on PATH) with its output thrown away; the
// child's id, or -1 when it cannot start.
pid_t StartProcess(const std::vector<std::string>& argv);
// Waits for a child StartProcess gave; its exit code, or -1 when a signal ended it or it was no child.
int WaitForProcess(pid_t child);
// A child's exit code once it has ended, kStillRunning while it runs; never blocks.
constexpr int kStillRunning = -2;
int PollProcess(pid_t child);

// Starts `argv` as a grandchild that init adopts, so that it outlives the caller and leaves no
// zombie; false when it cannot start.
bool LaunchDetached(const std::vector<std::string>& argv);

}  // namespace engine
