#include "engine/files/OutputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "engine/files/FileWriter.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A reader that takes nothing for this long has stopped reading: the write fails rather than hang.
constexpr int kStalledReaderMs = 10'000;
// As the kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

enum class Kind { Missing, Plain, Stream, Refused };

struct Target {
    Kind kind = Kind::Refused;
    fs::path path;       // the link's end, when `path` was a link
    std::string reason;  // why, when refused
};

std::string KindName(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISSOCK(mode)) return "it is a socket";
    if (S_ISBLK(mode)) return "it is a block device";
    return "it is not a file that can be written";
}

// Follows links to what they name, as opening the path would.
Target Resolve(fs::path path) {
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return {Kind::Missing, path, {}};
            return {Kind::Refused, path, std::strerror(errno)};
        }
        if (S_ISREG(st.st_mode)) return {Kind::Plain, path, {}};
        if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) return {Kind::Stream, path, {}};
        if (!S_ISLNK(st.st_mode)) return {Kind::Refused, path, KindName(st.st_mode)};
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) return {Kind::Refused, path, "cannot read the link: " + ec.message()};
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {Kind::Refused, path, "too many links"};
}

// A reader that goes away must give an error, not a signal that ends the run.
void SurvivePipeClosed() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGPIPE, SIG_IGN);
    });
}

// Writes to a pipe or device opened non-blocking, waiting a while for a slow reader.
bool WriteStream(const fs::path& path, std::string_view bytes, std::string& error) {
    SurvivePipeClosed();
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENXIO ? "nobody is reading the pipe" : std::string("cannot open it: ") + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n >= 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            error =
                errno == EPIPE ? "the reader closed the pipe" : std::string("cannot write: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
        // Full: wait for room; a closed reader wakes the poll and the next write says so.
        pollfd wait{fd, POLLOUT, 0};
        if (::poll(&wait, 1, kStalledReaderMs) == 0) {
            error = "the reader stopped reading";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

}  // namespace

std::optional<std::string> OutputFile::Refusal(const fs::path& path) {
    const Target target = Resolve(path);
    if (target.kind != Kind::Refused) return std::nullopt;
    return target.reason;
}

bool OutputFile::Write(const fs::path& path, std::string_view bytes, std::string& error) {
    const Target target = Resolve(path);
    switch (target.kind) {
        case Kind::Refused:
            error = target.reason;
            return false;
        case Kind::Stream:
            return WriteStream(target.path, bytes, error);
        case Kind::Missing:
        case Kind::Plain: {
            std::error_code ec;
            if (target.path.has_parent_path()) fs::create_directories(target.path.parent_path(), ec);
            return FileWriter::Replace(target.path, bytes, &error, FileAccess::Everyone);
        }
    }
    return false;
}

}  // namespace engine
