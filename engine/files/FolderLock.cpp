#include "engine/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/files/FileWriter.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
    if (!FileWriter::MakePrivateFolder(folder, &error_)) return;
    const std::filesystem::path file = folder / kFileName;
    // Never through a link or on a planted pipe: the lock file holds nothing, it only is.
    fd_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (auto wait = std::chrono::milliseconds(1);; wait = std::min(wait * 2, std::chrono::milliseconds(50))) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            held_ = true;  // no locks on this file system
            return;
        }
        if (std::chrono::steady_clock::now() >= giveUp) break;
        std::this_thread::sleep_for(wait);
    }
    error_ = "another copy of the game has held " + folder.string() + " for more than " +
             std::to_string(patience.count()) + " ms";
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace engine
