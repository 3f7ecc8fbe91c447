#pragma once
// Fault tests run the code under test in a child process: to kill it mid-write, to give it a
// file-size limit, or to take root's rights away so that file permissions apply.
#include <filesystem>
#include <functional>

namespace testing_support {

// Runs `body` in a forked child and returns its exit code (128 + signal when killed by one).
// `unprivileged`: when the tests run as root, the child first becomes the user "nobody".
int RunInChild(const std::function<int()>& body, bool unprivileged = false);

// When running as root, gives `path` and everything under it to "nobody", so that an
// unprivileged child can use it.
void HandToUnprivileged(const std::filesystem::path& path);

// The shell prefix that runs a command as "nobody" when the tests run as root ("" otherwise).
const char* UnprivilegedCommandPrefix();

}  // namespace testing_support
