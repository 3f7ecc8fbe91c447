/*
 * Finds, starts and waits for other programs through POSIX calls, passing arguments as a vector.
 * StartProcess leaves its child for the caller to collect with WaitForProcess or PollProcess, and
 * an uncollected child stays a zombie after it ends. LaunchDetached needs no such call, because it
 * collects the intermediate child itself.
 */
#include "engine/backends/shared/Processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace engine {

namespace {
// The pointers borrow from `argv`, which must stay alive and unchanged while the result is in use.
// The closing null marks the end of the list for exec.
std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// Real exit codes are 0 to 255, so they cannot be mistaken for -1 or kStillRunning.
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
}  // namespace

std::string ExecutablePath() {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

std::string FindOnPath(const std::string& name) {
    // A name with a slash is a path already and is checked as it stands, without a search.
    if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        // An empty entry means the current folder: "/bin::/opt" tries /bin, then ".", then /opt.
        const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return {};
}

pid_t StartProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    posix_spawn_file_actions_t files;
    if (posix_spawn_file_actions_init(&files) != 0) return -1;
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto args = ArgvOf(argv);
    pid_t child = -1;
    // Reports failure by returning an error number, not through errno; `child` means nothing then.
    const int failed = posix_spawnp(&child, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : child;
}

int WaitForProcess(pid_t child) {
    if (child <= 0) return -1;
    int status = 0;
    // A signal handler can interrupt the wait while the child still runs, so EINTR means try
    // again.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return ExitCodeOf(status);
}

int PollProcess(pid_t child) {
    if (child <= 0) return -1;
    int status = 0;
    // Getting the exit code also releases the child: a second poll after that finds no such child
    // and gives -1.
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == 0) return kStillRunning;
    return done < 0 ? -1 : ExitCodeOf(status);
}

bool LaunchDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // The child in between is waited for at once; between fork and exec only async-signal-safe calls.
    auto args = ArgvOf(argv);
    // The argument array is built before this, because allocating memory after a fork can hang on
    // a lock another thread held.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() == 0) {
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    if (child < 0) return false;
    return WaitForProcess(child) == 0;
}

}  // namespace engine
