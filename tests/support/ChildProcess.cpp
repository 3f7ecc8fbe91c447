// Running a test's code in a child process: killed, limited in file size, or without root's rights.
#include "support/ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace testing_support {

namespace {
// Forks a child to run a test's code and turns its end into one number, with helpers that hand
// files and shell commands to the same unprivileged user.
constexpr uid_t kNobody = 65534;
}

int RunInChild(const std::function<int()>& body, bool unprivileged) {
    // Unflushed output would be copied by fork and printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Groups go first, since after setuid the process may no longer change them.
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(125);
        const int code = body();
        // _exit skips stdio's own flush.
        std::fflush(nullptr);
        ::_exit(code);
    }
    if (pid < 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // For example, SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void HandToUnprivileged(const std::filesystem::path& path) {
    if (::geteuid() != 0) return;
    std::error_code ec;
    if (::lchown(path.c_str(), kNobody, kNobody) != 0) return;
    // A symlink to a directory is not followed.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
        if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return;
}

const char* UnprivilegedCommandPrefix() {
    return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

}  // namespace testing_support
